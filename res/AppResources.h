#pragma once
// The tool's resource tables (menus, accelerators, toolbar, strings, dialog templates),
// registered with the framework layer before anything looks them up. Bitmaps and icons are
// files in Qt's resource system and need no registration.

// Registers every table below; safe to call more than once.
void RegisterAppResources();

// The frame's set of id 128: menu, accelerators, toolbar, and the string table.
void RegisterMainFrameResources();
// Template 130 of the "Parameters" dialog.
void RegisterParamBoxTemplate();
// Template 100 of the About box.
void RegisterAboutDialogTemplate();

#pragma once
// File names are bytes. A path is kept as the bytes the user gave (on the command line, in a
// file dialog, in the recent-file list) and is decoded only to show it: a name that is not
// valid UTF-8 would not survive a trip through a QString.

#include <string>

class QString;

// The path made absolute against the current folder, with "." and empty parts dropped and
// ".." taking the part before it away, byte for byte. An empty path stays empty.
std::string AfxAbsolutePath(const std::string &path);

// The last part of the path: the file's own name.
std::string AfxFileTitle(const std::string &path);

// The path as text to show; bytes that are no character show as U+FFFD.
QString AfxShownFileName(const std::string &path);

// The bytes of a path that a file dialog gives as text. The dialog decoded the names it read
// from the disk, so a name that is not UTF-8 came back with U+FFFD in it: each such part of
// the path is matched against the names in its folder, and takes the bytes of the one name
// that shows alike. When the text is the proposal shown (proposed decoded), the proposal's
// own bytes are the answer.
std::string AfxFileNameFromShown(const QString &shown, const std::string &proposed = {});

#pragma once
// Resources by numeric id. The tool's res/ module describes its menus, dialog templates,
// strings, toolbars and accelerators as C++ tables and registers them here at start-up
// (bitmaps and icons are files in Qt's resource system, see bitmap.h); the layer finds
// them by type and id, as the framework idiom's resource lookups do.

#include "platform/types.h"

#include <typeindex>

namespace resources_detail {
void registerResource(std::type_index type, UINT id, const void *data);
const void *findResource(std::type_index type, UINT id);
} // namespace resources_detail

// Registers a resource table of type T under an id; a later registration replaces it.
// The data must live for the whole run (static tables).
template<class T> void AfxRegisterResource(UINT id, const T *data)
{
    resources_detail::registerResource(std::type_index(typeid(T)), id, data);
}

// The resource of type T registered under id, or null.
template<class T> const T *AfxFindResource(UINT id)
{
    return static_cast<const T *>(resources_detail::findResource(std::type_index(typeid(T)), id));
}

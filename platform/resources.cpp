#include "platform/resources.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<std::type_index, UINT>, const void *> &registry()
{
    // Built on first use, so resources can be registered from any constructor.
    static std::map<std::pair<std::type_index, UINT>, const void *> table;
    return table;
}
} // namespace

namespace resources_detail {
void registerResource(std::type_index type, UINT id, const void *data)
{
    registry()[{type, id}] = data;
}

const void *findResource(std::type_index type, UINT id)
{
    auto it = registry().find({type, id});
    return it == registry().end() ? nullptr : it->second;
}
} // namespace resources_detail

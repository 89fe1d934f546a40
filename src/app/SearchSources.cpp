#include "app/SearchSources.h"

namespace lumora::app {

std::vector<search::HexagramNames> hexagramNames(const database::HexagramLibrary& library)
{
    std::vector<search::HexagramNames> names;
    for (const database::HexagramEntry& e : library.entries)
        names.push_back({e.number, e.code, e.name, e.traditionalName, e.fullName,
                         e.traditionalFullName, e.pinyin});
    return names;
}

} // namespace lumora::app

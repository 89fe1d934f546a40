// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/ShownNames.h"

#include "database/HexagramLibrary.h"

namespace lumora::database {

std::string scriptName(const HexagramEntry& entry, const ReaderChoices& choices)
{
    return choices.traditional() && !entry.traditionalName.empty() ? entry.traditionalName
                                                                   : entry.name;
}

std::string shownName(const HexagramEntry& entry, const ReaderChoices& choices)
{
    std::string name = scriptName(entry, choices);
    if (!choices.english())
        return name;
    if (!entry.pinyin.empty())
        name += " " + entry.pinyin;
    if (!entry.leggeTitle.empty())
        name += " · " + entry.leggeTitle;
    return name;
}

std::string shownFullName(const HexagramEntry& entry, const ReaderChoices& choices)
{
    return choices.traditional() && !entry.traditionalFullName.empty() ? entry.traditionalFullName
                                                                       : entry.fullName;
}

} // namespace lumora::database

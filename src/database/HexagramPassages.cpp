// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/HexagramPassages.h"

namespace lumora::database {

HexagramPassages passagesByKind(const HexagramLibrary& library, int number)
{
    HexagramPassages found;
    for (const Passage* p : library.passagesOf(number)) {
        const bool onALine = p->line >= 1 && p->line <= 6;
        const std::size_t line = onALine ? static_cast<std::size_t>(p->line - 1) : 0;
        switch (p->kind) {
        case PassageKind::Judgement:
            found.judgement = p;
            break;
        case PassageKind::Tuan:
            found.tuan = p;
            break;
        case PassageKind::GreatImage:
            found.greatImage = p;
            break;
        case PassageKind::LineText:
            if (onALine)
                found.lineTexts[line] = p;
            break;
        case PassageKind::SmallImage:
            if (onALine)
                found.smallImages[line] = p;
            break;
        case PassageKind::UseText:
            found.useText = p;
            break;
        case PassageKind::UseImage:
            found.useImage = p;
            break;
        case PassageKind::Wenyan:
            found.wenyan = p;
            break;
        }
    }
    return found;
}

const std::string& passageText(const Passage* passage, bool traditional)
{
    static const std::string none;
    if (!passage)
        return none;
    return traditional && !passage->traditional.empty() ? passage->traditional
                                                        : passage->simplified;
}

} // namespace lumora::database

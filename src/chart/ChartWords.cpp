// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartWords.h"

#include "base/Translation.h"

namespace lumora::chart {

namespace {

// The names come from tables of literals marked for the catalogue.
std::string shown(const char* context, std::string_view word)
{
    return translate(context, std::string(word).c_str());
}

// The code point starting at text[i], and how many bytes it takes; a byte
// that starts no character counts as one of its own.
char32_t codePointAt(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if (i + length > text.size())
        length = 1;
    if (length == 1)
        return byte;
    char32_t point = byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return point;
}

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::string shownKinship(Kinship kinship)
{
    return shown("Chart", kinshipName(kinship));
}

std::string shownSpirit(Spirit spirit)
{
    return shown("Chart", spiritName(spirit));
}

std::string shownElement(calendar::Element element)
{
    return shown("Chart", calendar::elementName(element));
}

std::string shownTrigram(Trigram trigram)
{
    return shown("Trigram", trigramName(trigram));
}

std::string shownRank(Rank rank)
{
    return shown("Chart", rankName(rank));
}

std::string shownDayBoundary(calendar::DayBoundary boundary)
{
    return shown("Chart", calendar::dayBoundaryName(boundary));
}

std::string shownChangedKinship(ChangedKinship rule)
{
    return shown("Chart", changedKinshipName(rule));
}

std::string shownRelation(Relation relation)
{
    return shown("Chart", relationName(relation));
}

std::string shownVerdict(Relation relation)
{
    return shown("Chart", relationVerdict(relation));
}

std::string shownStrength(Strength strength)
{
    return shown("Chart", strengthName(strength));
}

std::string shownRole(std::string_view role)
{
    return shown("Chart", role);
}

std::string shownWorldMark()
{
    return translate("Chart", "世");
}

std::string shownResponseMark()
{
    return translate("Chart", "应");
}

std::string shownEmptyMark()
{
    return translate("Chart", "空");
}

std::string shownBrokenMark()
{
    return translate("Chart", "破");
}

int displayWidth(std::string_view utf8)
{
    int width = 0;
    for (std::size_t i = 0, length = 1; i < utf8.size(); i += length) {
        const char32_t c = codePointAt(utf8, i, length);
        // Continuation bytes of a character cut short count as nothing.
        if (length == 1 && (c & 0xC0) == 0x80)
            continue;
        width += isWide(c) ? 2 : 1;
    }
    return width;
}

} // namespace lumora::chart

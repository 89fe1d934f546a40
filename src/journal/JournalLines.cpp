// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalLines.h"

#include <charconv>
#include <optional>

namespace lumora::journal {

std::string valuesText(const model::CastLines& lines)
{
    std::string text;
    for (const model::CastLine& line : lines)
        text += static_cast<char>('0' + line.value % 10);
    return text;
}

std::string tossesText(const model::CastLines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += ';';
        for (std::size_t t = 0; t < lines[i].tosses.size(); ++t)
            text += (t > 0 ? "," : "") + std::to_string(lines[i].tosses[t]);
    }
    return text;
}

namespace {

// The number a whole token spells ("-" and digits, as from_chars reads an
// int); nothing for an empty token or one that does not read.
std::optional<int> tossOf(std::string_view token)
{
    int toss = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), toss);
    if (token.empty() || error != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return toss;
}

} // namespace

model::CastLines linesFromText(std::string_view values, std::string_view tosses)
{
    model::CastLines lines;
    for (std::size_t i = 0; i < lines.size() && i < values.size(); ++i)
        lines[i].value = values[i] - '0';
    // One pass over the text, in place: a journal of many readings opens with
    // every row's tosses.
    std::size_t line = 0;
    std::size_t tokenStart = 0;
    for (std::size_t at = 0; at <= tosses.size() && line < lines.size(); ++at) {
        const char c = at < tosses.size() ? tosses[at] : ';';
        if (c != ',' && c != ';')
            continue;
        if (const std::optional<int> toss = tossOf(tosses.substr(tokenStart, at - tokenStart))) {
            std::vector<int>& kept = lines[line].tosses;
            if (kept.empty())
                kept.reserve(3); // three coins, or the three changes of the stalks
            kept.push_back(*toss);
        }
        tokenStart = at + 1;
        if (c == ';')
            ++line;
    }
    return lines;
}

} // namespace lumora::journal

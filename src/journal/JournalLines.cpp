// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalLines.h"

#include <charconv>
#include <sstream>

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

model::CastLines linesFromText(const std::string& values, const std::string& tosses)
{
    model::CastLines lines;
    for (std::size_t i = 0; i < lines.size() && i < values.size(); ++i)
        lines[i].value = values[i] - '0';
    std::istringstream groups(tosses);
    std::string group;
    for (std::size_t i = 0; i < lines.size() && std::getline(groups, group, ';'); ++i) {
        std::istringstream numbers(group);
        std::string number;
        while (std::getline(numbers, number, ',')) {
            int toss = 0;
            // A number that does not read is left out.
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), toss);
            if (error == std::errc() && end == number.data() + number.size())
                lines[i].tosses.push_back(toss);
        }
    }
    return lines;
}

} // namespace lumora::journal

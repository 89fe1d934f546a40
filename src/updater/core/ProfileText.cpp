// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/ProfileText.h"

#include <optional>

namespace lumora::update {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Line
{
    std::string_view content; // without its line ending
    std::string_view ending;  // "\n", "\r\n", "\r" or nothing for an unfinished last line
};

// Lines as the updater's reader sees them: a carriage return alone ends one too.
std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        const std::size_t length = text.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back({text.substr(0, end), text.substr(end, length)});
        text.remove_prefix(end + length);
    }
    return lines;
}

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name of a "[name]" line. A "[" without its "]" begins a section too,
// whose name matches nothing, as the updater's reader takes it.
std::optional<std::string_view> sectionName(std::string_view content)
{
    const std::string_view line = trim(content);
    if (!line.starts_with('['))
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return line; // keeps its "[": never a name that is looked for
    return trim(line.substr(1, close - 1));
}

bool isEntry(std::string_view content)
{
    const std::string_view line = trim(content);
    return !line.empty() && !line.starts_with(';') && !line.starts_with('#') &&
           line.find('=') != std::string_view::npos;
}

std::string_view keyOf(std::string_view content)
{
    return trim(content.substr(0, content.find('=')));
}

// The entry line with its value replaced; the key and the blanks after "="
// stay as they were.
std::string withValue(std::string_view content, const std::string& value)
{
    const auto equals = content.find('=');
    const auto valueStart = content.find_first_not_of(" \t", equals + 1);
    return std::string(content.substr(0, valueStart == std::string_view::npos ? content.size()
                                                                              : valueStart)) +
           value;
}

} // namespace

std::string setProfileValues(std::string_view text, std::string_view section,
                             const std::vector<ProfileValue>& values)
{
    const bool bom = text.starts_with(kByteOrderMark);
    if (bom)
        text.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines = splitLines(text);
    std::string eol = "\n";
    for (const Line& line : lines)
        if (!line.ending.empty()) {
            eol = std::string(line.ending);
            break;
        }

    std::vector<std::string> out;
    std::vector<std::string> endings;
    std::vector<bool> written(values.size(), false);
    std::optional<std::size_t> insertAfter; // the first section's last entry (or header)
    bool inSection = false;
    bool firstSectionSeen = false;
    bool inFirstSection = false;
    for (const Line& line : lines) {
        std::string content(line.content);
        if (const auto name = sectionName(line.content)) {
            inSection = *name == section;
            inFirstSection = inSection && !firstSectionSeen;
            if (inFirstSection) {
                firstSectionSeen = true;
                insertAfter = out.size();
            }
        } else if (inSection && isEntry(line.content)) {
            for (std::size_t i = 0; i < values.size(); ++i)
                if (keyOf(line.content) == values[i].key) {
                    content = withValue(line.content, values[i].value);
                    written[i] = true;
                }
            if (inFirstSection)
                insertAfter = out.size();
        }
        out.push_back(std::move(content));
        endings.emplace_back(line.ending);
    }

    std::vector<std::string> missing;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!written[i])
            missing.push_back(values[i].key + "=" + values[i].value);
    if (!insertAfter && !missing.empty()) {
        if (!endings.empty() && endings.back().empty())
            endings.back() = eol; // the unfinished last line is ended first
        out.push_back("[" + std::string(section) + "]");
        endings.push_back(eol);
        insertAfter = out.size() - 1;
    }
    if (!missing.empty()) {
        std::size_t at = *insertAfter + 1;
        // An entry added after an unfinished last line needs that line ended.
        if (endings[*insertAfter].empty())
            endings[*insertAfter] = eol;
        for (auto& entry : missing) {
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
            endings.insert(endings.begin() + static_cast<std::ptrdiff_t>(at), eol);
            ++at;
        }
    }

    std::string result = bom ? std::string(kByteOrderMark) : std::string();
    for (std::size_t i = 0; i < out.size(); ++i)
        result += out[i] + endings[i];
    return result;
}

} // namespace lumora::update

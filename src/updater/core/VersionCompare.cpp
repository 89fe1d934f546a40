// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/VersionCompare.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace lumora::update {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isAlnum(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Dotted components of letters and digits; nullopt for anything else.
std::optional<std::vector<std::string_view>> splitVersion(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        if (part.empty() || !std::all_of(part.begin(), part.end(), isAlnum))
            return std::nullopt;
        parts.push_back(part);
        if (dot == text.size())
            return parts;
        start = dot + 1;
    }
}

bool isNumber(std::string_view part)
{
    return std::all_of(part.begin(), part.end(), isDigit);
}

// <0, 0, >0 like strcmp; numbers by value (of any length), other parts byte-wise.
int compareParts(std::string_view a, std::string_view b)
{
    if (isNumber(a) && isNumber(b)) {
        a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
        b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

} // namespace

bool isNewerVersion(const std::string& manifestVersion, const std::string& installed)
{
    const auto offered = splitVersion(manifestVersion);
    if (!offered)
        return false;
    if (installed.empty())
        return true;
    const auto current = splitVersion(installed);
    if (!current)
        return false;
    const std::size_t count = std::max(offered->size(), current->size());
    for (std::size_t i = 0; i < count; ++i) {
        // A missing component counts as 0: 1.0 and 1.0.0 are the same release.
        const std::string_view a = i < offered->size() ? (*offered)[i] : "0";
        const std::string_view b = i < current->size() ? (*current)[i] : "0";
        if (const int order = compareParts(a, b); order != 0)
            return order > 0;
    }
    return false;
}

} // namespace lumora::update

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HexagramCode.h"

#include <ostream>

namespace lumora::model {

namespace {

struct LineNames
{
    const char* yang;
    const char* yin;
};

constexpr std::array<LineNames, 6> kLineNames{{
    {"初九", "初六"},
    {"九二", "六二"},
    {"九三", "六三"},
    {"九四", "六四"},
    {"九五", "六五"},
    {"上九", "上六"},
}};

} // namespace

HexagramCode HexagramCode::fromItemValue(std::int32_t value)
{
    std::string text = std::to_string(value);
    if (text.size() < 6)
        text.insert(0, 6 - text.size(), '0');
    return HexagramCode(std::move(text));
}

HexagramCode HexagramCode::fromLines(const std::array<bool, 6>& yang)
{
    std::string text;
    for (const bool line : yang)
        text += line ? '1' : '0';
    return HexagramCode(std::move(text));
}

HexagramCode HexagramCode::fromTrigrams(std::string_view lowerKey, std::string_view upperKey)
{
    return HexagramCode(std::string(lowerKey) + std::string(upperKey));
}

bool HexagramCode::isWellFormed() const
{
    return m_text.size() == 6 && m_text.find_first_not_of("01") == std::string::npos;
}

std::string HexagramCode::lineText(int line) const
{
    if (line < 1 || line > lineCount())
        return {};
    return std::string(1, m_text[static_cast<std::size_t>(line - 1)]);
}

bool HexagramCode::isYang(int line) const
{
    return isYangLine(lineText(line));
}

std::string HexagramCode::lineName(int line) const
{
    return model::lineName(line, isYang(line));
}

std::string HexagramCode::lowerTrigramKey() const
{
    return m_text.substr(0, 3);
}

std::string HexagramCode::upperTrigramKey() const
{
    return m_text.size() <= 3 ? m_text : m_text.substr(m_text.size() - 3);
}

HexagramCode HexagramCode::inverse() const
{
    std::string text;
    for (int line = 6; line >= 1; --line)
        text += lineText(line);
    return HexagramCode(std::move(text));
}

HexagramCode HexagramCode::complement() const
{
    std::array<bool, 6> yang{};
    for (int line = 1; line <= 6; ++line)
        yang[static_cast<std::size_t>(line - 1)] = !isYang(line);
    return fromLines(yang);
}

HexagramCode HexagramCode::changed(const MovingLines& marks) const
{
    std::array<bool, 6> yang{};
    for (int line = 1; line <= 6; ++line) {
        const auto n = static_cast<std::size_t>(line - 1);
        yang[n] = isYang(line) != marks[n];
    }
    return fromLines(yang);
}

HexagramCode HexagramCode::nuclear() const
{
    // Lines 2, 3, 4 below, 3, 4, 5 above.
    std::string text;
    for (const int line : {2, 3, 4, 3, 4, 5})
        text += lineText(line);
    return HexagramCode(std::move(text));
}

std::array<HexagramCode, 6> HexagramCode::singleLineChanges() const
{
    std::array<HexagramCode, 6> changes;
    for (std::size_t n = 0; n < 6; ++n) {
        MovingLines marks{};
        marks[n] = true;
        changes[n] = changed(marks);
    }
    return changes;
}

std::ostream& operator<<(std::ostream& out, const HexagramCode& code)
{
    return out << code.text();
}

bool isYangLine(std::string_view lineText)
{
    return lineText == "1";
}

std::string lineName(int lineNumber, bool yang)
{
    if (lineNumber < 1 || lineNumber > 6)
        return {};
    const LineNames& names = kLineNames[static_cast<std::size_t>(lineNumber - 1)];
    return yang ? names.yang : names.yin;
}

} // namespace lumora::model

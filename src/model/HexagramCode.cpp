#include "model/HexagramCode.h"

#include <array>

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

HexagramCode codeFromItemValue(std::int32_t value)
{
    HexagramCode code = std::to_string(value);
    if (code.size() < 6)
        code.insert(0, 6 - code.size(), '0');
    return code;
}

HexagramLines splitCodeIntoLines(const HexagramCode& code)
{
    HexagramLines lines;
    lines.reserve(code.size());
    for (char c : code)
        lines.emplace_back(1, c);
    return lines;
}

bool isYangLine(const std::string& lineText)
{
    return lineText == "1";
}

std::string lineName(int lineNumber, const std::string& lineText)
{
    if (lineNumber < 1 || lineNumber > 6)
        return {};
    const LineNames& names = kLineNames[static_cast<std::size_t>(lineNumber - 1)];
    return isYangLine(lineText) ? names.yang : names.yin;
}

} // namespace lumora::model

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora::model {

// Six characters, bottom line first; "1" is a yang line, anything else yin.
using HexagramCode = std::string;
// A code split into one-character texts; [0] is the bottom line.
using HexagramLines = std::vector<std::string>;

// The list value of a search row (the code's digits read as a number) back as
// a code: zeros put in front up to six characters, nothing ever cut off.
HexagramCode codeFromItemValue(std::int32_t value);

HexagramLines splitCodeIntoLines(const HexagramCode& code);

bool isYangLine(const std::string& lineText);

// Traditional name of line 1 (bottom) … 6 (top), e.g. "初九", "六二", "上六".
std::string lineName(int lineNumber, const std::string& lineText);

} // namespace lumora::model

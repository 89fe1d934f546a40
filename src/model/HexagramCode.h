// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lumora::model {

// Moving-line marks; [0] is the bottom line.
using MovingLines = std::array<bool, 6>;

// A hexagram's six lines as six characters, bottom line first: character 1 is
// the bottom line (初), "1" a yang line and anything else yin. A code is kept
// as it was written: one made from a list value or read from a database row
// may be shorter or longer than six characters or hold other characters, and
// every operation reads a line it lacks, or one that is not "1", as yin.
// Codes compare byte for byte.
class HexagramCode
{
public:
    HexagramCode() = default;
    // A code written in the program ("111111") is one as it stands; a text
    // read at run time becomes one on purpose.
    HexagramCode(const char* text) : m_text(text) {}
    explicit HexagramCode(std::string text) : m_text(std::move(text)) {}

    // The list value of a search row (the code's digits read as a number) back
    // as a code: zeros put in front up to six characters, nothing ever cut off.
    static HexagramCode fromItemValue(std::int32_t value);
    // Six lines, [0] the bottom one, true for yang.
    static HexagramCode fromLines(const std::array<bool, 6>& yang);
    // The lower trigram's key (lines 1–3), then the upper's (lines 4–6).
    static HexagramCode fromTrigrams(std::string_view lowerKey, std::string_view upperKey);

    const std::string& text() const { return m_text; }
    bool empty() const { return m_text.empty(); }
    // How many characters, so lines, the code has: six for a well-formed one.
    int lineCount() const { return static_cast<int>(m_text.size()); }
    // Exactly six characters, each "0" or "1": one of the 64.
    bool isWellFormed() const;
    // Line 1 (bottom) … lineCount() as its one-character text; empty for a
    // line the code lacks.
    std::string lineText(int line) const;
    bool isYang(int line) const;
    // "初九", "六二" … for line 1 … 6; empty for another line number.
    std::string lineName(int line) const;

    // The three-character keys of lines 1–3 and lines 4–6; a code of three
    // characters or fewer is used whole.
    std::string lowerTrigramKey() const;
    std::string upperTrigramKey() const;

    // 综: the lines in reverse order, copied unchanged.
    HexagramCode inverse() const;
    // 错: every line turned into its opposite ("1" -> "0", anything else -> "1").
    HexagramCode complement() const;
    // 变: marked lines turned into their opposite, the others kept as "1" or "0".
    HexagramCode changed(const MovingLines& marks) const;
    // 互: lines 2-4 as the lower trigram, lines 3-5 as the upper, copied unchanged.
    HexagramCode nuclear() const;
    // 之卦 of each single moving line: [0] with only the bottom line moving …
    // [5] with only the top line.
    std::array<HexagramCode, 6> singleLineChanges() const;

    bool operator==(const HexagramCode&) const = default;
    // Byte order, for sorted containers.
    bool operator<(const HexagramCode& other) const { return m_text < other.m_text; }

private:
    std::string m_text;
};

std::ostream& operator<<(std::ostream& out, const HexagramCode& code);

// The line rule: a line is yang exactly when its text is "1".
bool isYangLine(std::string_view lineText);

// Traditional name of line 1 (bottom) … 6 (top) of its kind, e.g. "初九",
// "六二", "上六"; empty for another line number.
std::string lineName(int lineNumber, bool yang);

} // namespace lumora::model

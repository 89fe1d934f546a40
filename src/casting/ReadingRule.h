// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <string>
#include <vector>

namespace lumora::casting {

// Which text of a reading is read.
enum class TextSource
{
    PrimaryJudgement, // 本卦卦辞
    ChangedJudgement, // 之卦卦辞
    PrimaryLine,      // a line statement of the primary hexagram
    ChangedLine,      // a line statement of the changed hexagram
    UseAll,           // 用九 of 乾, 用六 of 坤
};

struct TextToRead
{
    TextSource source = TextSource::PrimaryJudgement;
    int line = 0;         // 1 (bottom) … 6 for the line sources
    bool governs = false; // the text that decides (主) where two are read

    bool operator==(const TextToRead&) const = default;
};

struct ReadingGuide
{
    std::string rule; // the rule in words, e.g. "二爻变：……以上爻为主。" (as
                      // the catalogue's source, context "ReadingText")
    std::vector<TextToRead> texts; // lower lines first
};

// 朱熹《易学启蒙》's rule for reading a cast by the number of its moving lines.
// moving holds the positions 1 … 6 of the moving lines, ascending.
ReadingGuide readingGuide(const model::HexagramCode& primaryCode, const std::vector<int>& moving);

} // namespace lumora::casting

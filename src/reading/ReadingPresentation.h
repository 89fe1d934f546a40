// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"
#include "model/CastLines.h"
#include "model/HexagramCode.h"

#include <string>
#include <vector>

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::reading {

struct PresentedText
{
    std::string title; // "本卦 屯 · 初九"
    std::string text;
    bool governs = false;
};

// A cast as the reader sees it: the two hexagrams, the moving lines, the rule
// that says what to read, and those texts from the database.
struct ReadingPresentation
{
    std::string primaryTitle; // "第3卦 屯"
    std::string changedTitle; // empty for a cast without a moving line (静卦)
    std::string movingLines;  // "初九、六四"; "无" without one
    std::string rule;
    std::vector<PresentedText> texts;
};

// "第3卦 屯", or the code itself when the database does not name it; in the
// reader's script and language (in English with the pinyin and Legge's title).
std::string hexagramTitle(const database::HexagramLibrary& library, const model::HexagramCode& code,
                          const ReaderChoices& choices = {});

// Every word in the interface's language (lumora::translate, context
// "ReadingText"), the names and texts in the reader's script, Legge's English
// under each text when it is shown.
ReadingPresentation presentReading(const model::CastLines& lines,
                                   const database::HexagramLibrary& library,
                                   const ReaderChoices& choices = {});

// The presentation as plain text (the command line prints it).
std::string presentationText(const ReadingPresentation& presentation);

} // namespace lumora::reading

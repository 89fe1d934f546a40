// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingPresentation.h"

#include "casting/ReadingRule.h"
#include "database/HexagramLibrary.h"

namespace lumora::reading {

namespace {

using casting::TextSource;
using database::PassageKind;

std::string passage(const database::HexagramLibrary& library, const model::HexagramCode& code,
                    PassageKind kind, int line)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    if (!entry)
        return {};
    for (const database::Passage* found : library.passagesOf(entry->number)) {
        if (found->kind == kind && found->line == line)
            return found->simplified;
    }
    return {};
}

std::string nameOf(const database::HexagramLibrary& library, const model::HexagramCode& code)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    return entry ? entry->name : code.text();
}

PresentedText presented(const casting::TextToRead& read, const model::HexagramCode& primary,
                        const model::HexagramCode& changed,
                        const database::HexagramLibrary& library)
{
    const bool ofPrimary = read.source == TextSource::PrimaryJudgement ||
                           read.source == TextSource::PrimaryLine ||
                           read.source == TextSource::UseAll;
    const model::HexagramCode& code = ofPrimary ? primary : changed;
    const std::string which = (ofPrimary ? "本卦 " : "之卦 ") + nameOf(library, code);
    PresentedText text;
    text.governs = read.governs;
    switch (read.source) {
    case TextSource::PrimaryJudgement:
    case TextSource::ChangedJudgement:
        text.title = which + " · 卦辞";
        text.text = passage(library, code, PassageKind::Judgement, 0);
        break;
    case TextSource::PrimaryLine:
    case TextSource::ChangedLine:
        text.title = which + " · " + code.lineName(read.line);
        text.text = passage(library, code, PassageKind::LineText, read.line);
        break;
    case TextSource::UseAll:
        text.title = which + " · " + (primary == "111111" ? "用九" : "用六");
        text.text = passage(library, code, PassageKind::UseText, 0);
        break;
    }
    return text;
}

} // namespace

std::string hexagramTitle(const database::HexagramLibrary& library, const model::HexagramCode& code)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    return entry ? "第" + std::to_string(entry->number) + "卦 " + entry->name : code.text();
}

ReadingPresentation presentReading(const model::CastLines& lines,
                                   const database::HexagramLibrary& library)
{
    const model::HexagramCode primary = model::primaryCodeOf(lines);
    const model::HexagramCode changed = model::changedCodeOf(lines);
    const std::vector<int> moving = model::movingPositionsOf(lines);
    ReadingPresentation presentation;
    presentation.primaryTitle = hexagramTitle(library, primary);
    // A cast without a moving line changes into nothing.
    if (!moving.empty())
        presentation.changedTitle = hexagramTitle(library, changed);
    for (const int line : moving) {
        presentation.movingLines +=
            (presentation.movingLines.empty() ? "" : "、") + primary.lineName(line);
    }
    if (presentation.movingLines.empty())
        presentation.movingLines = "无";
    const casting::ReadingGuide guide = casting::readingGuide(primary, moving);
    presentation.rule = guide.rule;
    for (const casting::TextToRead& read : guide.texts)
        presentation.texts.push_back(presented(read, primary, changed, library));
    return presentation;
}

std::string presentationText(const ReadingPresentation& presentation)
{
    std::string text =
        "本卦：" + presentation.primaryTitle +
        (presentation.changedTitle.empty() ? std::string("（静卦）")
                                           : " → 之卦：" + presentation.changedTitle) +
        "\n动爻：" + presentation.movingLines + "\n" + presentation.rule + "\n";
    for (const PresentedText& read : presentation.texts) {
        text += read.title + (read.governs && presentation.texts.size() > 1 ? "（为主）" : "") +
                "：" + read.text + "\n";
    }
    return text;
}

} // namespace lumora::reading

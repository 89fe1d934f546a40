// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingPresentation.h"

#include "base/Translation.h"
#include "casting/ReadingRule.h"
#include "database/HexagramLibrary.h"
#include "database/ShownNames.h"

namespace lumora::reading {

namespace {

using casting::TextSource;
using database::PassageKind;

// The passage in the reader's script, Legge's English under it when shown.
std::string passage(const database::HexagramLibrary& library, const model::HexagramCode& code,
                    PassageKind kind, int line, const ReaderChoices& choices)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    if (!entry)
        return {};
    for (const database::Passage* found : library.passagesOf(entry->number)) {
        if (found->kind != kind || found->line != line)
            continue;
        std::string text = choices.traditional() && !found->traditional.empty() ? found->traditional
                                                                                : found->simplified;
        if (choices.leggeShown() && !found->english.empty())
            text += "\n" + found->english;
        return text;
    }
    return {};
}

std::string nameOf(const database::HexagramLibrary& library, const model::HexagramCode& code,
                   const ReaderChoices& choices)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    return entry ? database::scriptName(*entry, choices) : code.text();
}

PresentedText presented(const casting::TextToRead& read, const model::HexagramCode& primary,
                        const model::HexagramCode& changed,
                        const database::HexagramLibrary& library, const ReaderChoices& choices)
{
    const bool ofPrimary = read.source == TextSource::PrimaryJudgement ||
                           read.source == TextSource::PrimaryLine ||
                           read.source == TextSource::UseAll;
    const model::HexagramCode& code = ofPrimary ? primary : changed;
    const std::string name = nameOf(library, code, choices);
    auto titled = [&](const std::string& place) {
        return ofPrimary ? fillIn(translate("ReadingText", "本卦 %1 · %2"), {name, place})
                         : fillIn(translate("ReadingText", "之卦 %1 · %2"), {name, place});
    };
    PresentedText text;
    text.governs = read.governs;
    switch (read.source) {
    case TextSource::PrimaryJudgement:
    case TextSource::ChangedJudgement:
        text.title = titled(translate("ReadingText", "卦辞"));
        text.text = passage(library, code, PassageKind::Judgement, 0, choices);
        break;
    case TextSource::PrimaryLine:
    case TextSource::ChangedLine:
        text.title = titled(code.lineName(read.line));
        text.text = passage(library, code, PassageKind::LineText, read.line, choices);
        break;
    case TextSource::UseAll:
        text.title = titled(primary == "111111" ? "用九" : "用六");
        text.text = passage(library, code, PassageKind::UseText, 0, choices);
        break;
    }
    return text;
}

} // namespace

std::string hexagramTitle(const database::HexagramLibrary& library, const model::HexagramCode& code,
                          const ReaderChoices& choices)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    return entry ? fillIn(translate("ReadingText", "第%1卦 %2"),
                          {std::to_string(entry->number), database::shownName(*entry, choices)})
                 : code.text();
}

ReadingPresentation presentReading(const model::CastLines& lines,
                                   const database::HexagramLibrary& library,
                                   const ReaderChoices& choices)
{
    const model::HexagramCode primary = model::primaryCodeOf(lines);
    const model::HexagramCode changed = model::changedCodeOf(lines);
    const std::vector<int> moving = model::movingPositionsOf(lines);
    ReadingPresentation presentation;
    presentation.primaryTitle = hexagramTitle(library, primary, choices);
    // A cast without a moving line changes into nothing.
    if (!moving.empty())
        presentation.changedTitle = hexagramTitle(library, changed, choices);
    const std::string separator = translate("ReadingText", "、");
    for (const int line : moving) {
        presentation.movingLines +=
            (presentation.movingLines.empty() ? "" : separator) + primary.lineName(line);
    }
    if (presentation.movingLines.empty())
        presentation.movingLines = translate("ReadingText", "无");
    const casting::ReadingGuide guide = casting::readingGuide(primary, moving);
    presentation.rule = translate("ReadingText", guide.rule.c_str());
    for (const casting::TextToRead& read : guide.texts)
        presentation.texts.push_back(presented(read, primary, changed, library, choices));
    return presentation;
}

std::string presentationText(const ReadingPresentation& presentation)
{
    std::string text =
        presentation.changedTitle.empty()
            ? fillIn(translate("ReadingText", "本卦：%1（静卦）"), {presentation.primaryTitle})
            : fillIn(translate("ReadingText", "本卦：%1 → 之卦：%2"),
                     {presentation.primaryTitle, presentation.changedTitle});
    text += "\n" + fillIn(translate("ReadingText", "动爻：%1"), {presentation.movingLines}) + "\n" +
            presentation.rule + "\n";
    for (const PresentedText& read : presentation.texts) {
        text += fillIn(read.governs && presentation.texts.size() > 1
                           ? translate("ReadingText", "%1（为主）：%2")
                           : translate("ReadingText", "%1：%2"),
                       {read.title, read.text}) +
                "\n";
    }
    return text;
}

} // namespace lumora::reading

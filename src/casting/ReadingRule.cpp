// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/ReadingRule.h"

#include "base/Translation.h"

#include <algorithm>

namespace lumora::casting {

namespace {

std::vector<int> unmovingPositions(const std::vector<int>& moving)
{
    std::vector<int> still;
    for (int line = 1; line <= 6; ++line) {
        if (std::find(moving.begin(), moving.end(), line) == moving.end())
            still.push_back(line);
    }
    return still;
}

std::vector<TextToRead> linesOf(TextSource source, const std::vector<int>& lines)
{
    std::vector<TextToRead> texts;
    for (int line : lines)
        texts.push_back({source, line, false});
    return texts;
}

} // namespace

ReadingGuide readingGuide(const model::HexagramCode& primaryCode, const std::vector<int>& moving)
{
    ReadingGuide guide;
    switch (moving.size()) {
    case 0:
        guide.rule = QT_TRANSLATE_NOOP("ReadingText", "六爻皆不变：占本卦卦辞。");
        guide.texts = {{TextSource::PrimaryJudgement, 0, true}};
        break;
    case 1:
        guide.rule = QT_TRANSLATE_NOOP("ReadingText", "一爻变：以本卦变爻之辞占。");
        guide.texts = {{TextSource::PrimaryLine, moving[0], true}};
        break;
    case 2:
        guide.rule = QT_TRANSLATE_NOOP("ReadingText", "二爻变：以本卦二变爻之辞占，以上爻为主。");
        guide.texts = linesOf(TextSource::PrimaryLine, moving);
        guide.texts.back().governs = true;
        break;
    case 3:
        guide.rule =
            QT_TRANSLATE_NOOP("ReadingText", "三爻变：占本卦及之卦之卦辞，以本卦为贞，之卦为悔。");
        guide.texts = {{TextSource::PrimaryJudgement, 0, false},
                       {TextSource::ChangedJudgement, 0, false}};
        break;
    case 4:
        guide.rule = QT_TRANSLATE_NOOP("ReadingText", "四爻变：以之卦二不变爻占，以下爻为主。");
        guide.texts = linesOf(TextSource::ChangedLine, unmovingPositions(moving));
        guide.texts.front().governs = true;
        break;
    case 5:
        guide.rule = QT_TRANSLATE_NOOP("ReadingText", "五爻变：以之卦不变爻占。");
        guide.texts = linesOf(TextSource::ChangedLine, unmovingPositions(moving));
        guide.texts.front().governs = true;
        break;
    default:
        if (primaryCode == "111111") {
            guide.rule = QT_TRANSLATE_NOOP("ReadingText", "六爻皆变：乾占用九。");
            guide.texts = {{TextSource::UseAll, 0, true}};
        } else if (primaryCode == "000000") {
            guide.rule = QT_TRANSLATE_NOOP("ReadingText", "六爻皆变：坤占用六。");
            guide.texts = {{TextSource::UseAll, 0, true}};
        } else {
            guide.rule = QT_TRANSLATE_NOOP("ReadingText", "六爻皆变：占之卦卦辞。");
            guide.texts = {{TextSource::ChangedJudgement, 0, true}};
        }
        break;
    }
    return guide;
}

} // namespace lumora::casting

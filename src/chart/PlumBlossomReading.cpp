// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/PlumBlossomReading.h"

#include "base/Translation.h"

#include <array>
#include <string>

namespace lumora::chart {

namespace {

using calendar::Element;

constexpr std::array<std::string_view, 5> kRelations = {
    QT_TRANSLATE_NOOP("Chart", "用生体"), QT_TRANSLATE_NOOP("Chart", "体克用"),
    QT_TRANSLATE_NOOP("Chart", "比和"), QT_TRANSLATE_NOOP("Chart", "体生用"),
    QT_TRANSLATE_NOOP("Chart", "用克体")};
constexpr std::array<std::string_view, 5> kVerdicts = {
    QT_TRANSLATE_NOOP("Chart", "用生体，有进益之喜"), QT_TRANSLATE_NOOP("Chart", "体克用，诸事吉"),
    QT_TRANSLATE_NOOP("Chart", "体用比和，百事顺遂"),
    QT_TRANSLATE_NOOP("Chart", "体生用，有耗失之患"), QT_TRANSLATE_NOOP("Chart", "用克体，诸事凶")};
constexpr std::array<std::string_view, 5> kStrengths = {
    QT_TRANSLATE_NOOP("Chart", "旺"), QT_TRANSLATE_NOOP("Chart", "相"),
    QT_TRANSLATE_NOOP("Chart", "休"), QT_TRANSLATE_NOOP("Chart", "囚"),
    QT_TRANSLATE_NOOP("Chart", "死")};

Trigram trigramAt(const model::HexagramCode& code, bool upper)
{
    return trigramOfKey(upper ? code.upperTrigramKey() : code.lowerTrigramKey())
        .value_or(Trigram::Qian);
}

} // namespace

std::string_view relationName(Relation relation)
{
    return kRelations[static_cast<std::size_t>(relation)];
}

std::string_view relationVerdict(Relation relation)
{
    return kVerdicts[static_cast<std::size_t>(relation)];
}

Relation relationToTi(Element other, Element ti)
{
    if (other == ti)
        return Relation::Same;
    if (calendar::elementGeneratedBy(other) == ti)
        return Relation::GeneratesTi;
    if (calendar::elementGeneratedBy(ti) == other)
        return Relation::GeneratedByTi;
    if (calendar::elementOvercomeBy(ti) == other)
        return Relation::OvercomeByTi;
    return Relation::OvercomesTi;
}

std::string_view strengthName(Strength strength)
{
    return kStrengths[static_cast<std::size_t>(strength)];
}

Strength strengthInSeason(Element element, int monthBranch)
{
    const Element season = calendar::branchElement(monthBranch);
    if (element == season)
        return Strength::Prosperous;
    if (calendar::elementGeneratedBy(season) == element)
        return Strength::Strong;
    if (calendar::elementGeneratedBy(element) == season)
        return Strength::Resting;
    if (calendar::elementOvercomeBy(element) == season)
        return Strength::Confined;
    return Strength::Dead;
}

Result<PlumBlossomReading> readPlumBlossom(const model::HexagramCode& primary, int movingLine,
                                           int monthBranch)
{
    if (!palaceOf(primary))
        return fail(
            fillIn(translate("Chart", "卦码应为六个 0 或 1（自初爻起）：%1"), {primary.text()}));
    if (movingLine < 1 || movingLine > 6)
        return fail(translate("Chart", "梅花易数只有一个动爻，应在 1 到 6 之间"));
    PlumBlossomReading reading;
    reading.primary = primary;
    reading.movingLine = movingLine;
    reading.monthBranch = ((monthBranch % 12) + 12) % 12;
    reading.nuclear = primary.nuclear();
    model::MovingLines marks{};
    marks[static_cast<std::size_t>(movingLine - 1)] = true;
    reading.changed = primary.changed(marks);

    const bool yongIsUpper = movingLine > 3;
    reading.ti = trigramAt(primary, !yongIsUpper);
    reading.yong = trigramAt(primary, yongIsUpper);
    const Element ti = trigramElement(reading.ti);
    reading.relation = relationToTi(trigramElement(reading.yong), ti);
    const auto add = [&](std::string_view role, Trigram trigram) {
        const Element element = trigramElement(trigram);
        reading.trigrams.push_back({role, trigram, element,
                                    strengthInSeason(element, reading.monthBranch),
                                    relationToTi(element, ti)});
    };
    add(QT_TRANSLATE_NOOP("Chart", "体"), reading.ti);
    add(QT_TRANSLATE_NOOP("Chart", "用"), reading.yong);
    add(QT_TRANSLATE_NOOP("Chart", "互上"), trigramAt(reading.nuclear, true));
    add(QT_TRANSLATE_NOOP("Chart", "互下"), trigramAt(reading.nuclear, false));
    add(QT_TRANSLATE_NOOP("Chart", "变"), trigramAt(reading.changed, yongIsUpper));
    return reading;
}

} // namespace lumora::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/NajiaChart.h"

#include "base/Translation.h"

namespace lumora::chart {

namespace {

using calendar::Element;
using calendar::GanZhi;

constexpr std::array<std::string_view, 5> kKinships = {
    QT_TRANSLATE_NOOP("Chart", "父母"), QT_TRANSLATE_NOOP("Chart", "兄弟"),
    QT_TRANSLATE_NOOP("Chart", "子孙"), QT_TRANSLATE_NOOP("Chart", "妻财"),
    QT_TRANSLATE_NOOP("Chart", "官鬼")};
constexpr std::array<std::string_view, 6> kSpirits = {
    QT_TRANSLATE_NOOP("Chart", "青龙"), QT_TRANSLATE_NOOP("Chart", "朱雀"),
    QT_TRANSLATE_NOOP("Chart", "勾陈"), QT_TRANSLATE_NOOP("Chart", "螣蛇"),
    QT_TRANSLATE_NOOP("Chart", "白虎"), QT_TRANSLATE_NOOP("Chart", "玄武")};
// The first spirit by the day's stem 甲 … 癸.
constexpr std::array<int, 10> kFirstSpirit = {0, 0, 1, 1, 2, 3, 4, 4, 5, 5};

Touches touchesOf(int branch, const calendar::CalendarMoment& moment)
{
    Touches touches;
    touches.empty = branch == moment.emptyBranches[0] || branch == moment.emptyBranches[1];
    touches.monthBroken = branch == calendar::clashingBranch(moment.monthBranch());
    return touches;
}

} // namespace

std::string_view kinshipName(Kinship kinship)
{
    return kKinships[static_cast<std::size_t>(kinship)];
}

Kinship kinshipOf(Element line, Element palace)
{
    if (line == palace)
        return Kinship::Siblings;
    if (calendar::elementGeneratedBy(line) == palace)
        return Kinship::Parents;
    if (calendar::elementGeneratedBy(palace) == line)
        return Kinship::Offspring;
    if (calendar::elementOvercomeBy(palace) == line)
        return Kinship::Wealth;
    return Kinship::Officer;
}

std::string_view spiritName(Spirit spirit)
{
    return kSpirits[static_cast<std::size_t>(spirit)];
}

Spirit spiritOfLine(int dayStem, int line)
{
    const int first = kFirstSpirit[static_cast<std::size_t>(((dayStem % 10) + 10) % 10)];
    return static_cast<Spirit>((first + line - 1) % 6);
}

std::string_view changedKinshipKey(ChangedKinship rule)
{
    return rule == ChangedKinship::OwnPalace ? "own-palace" : "primary-palace";
}

std::optional<ChangedKinship> changedKinshipFromKey(std::string_view key)
{
    if (key == "primary-palace")
        return ChangedKinship::PrimaryPalace;
    if (key == "own-palace")
        return ChangedKinship::OwnPalace;
    return std::nullopt;
}

std::string_view changedKinshipName(ChangedKinship rule)
{
    return rule == ChangedKinship::OwnPalace ? QT_TRANSLATE_NOOP("Chart", "变爻六亲依变卦宫")
                                             : QT_TRANSLATE_NOOP("Chart", "变爻六亲依本卦宫");
}

Result<NajiaChart> buildNajiaChart(const model::HexagramCode& primary,
                                   const model::MovingLines& moving,
                                   const calendar::CalendarMoment& moment,
                                   const ChartSettings& settings)
{
    const std::optional<PalacePlace> place = palaceOf(primary);
    if (!place)
        return fail(
            fillIn(translate("Chart", "卦码应为六个 0 或 1（自初爻起）：%1"), {primary.text()}));
    NajiaChart chart;
    chart.primary = primary;
    chart.changed = primary.changed(moving);
    chart.palace = place->palace;
    chart.rank = place->rank;
    chart.palaceElement = trigramElement(place->palace);
    chart.world = worldLine(place->rank);
    chart.response = responseLine(place->rank);
    chart.moment = moment;
    chart.monthBranch = moment.monthBranch();
    chart.brokenBranch = calendar::clashingBranch(chart.monthBranch);
    chart.day = moment.pillars.day;
    chart.emptyBranches = moment.emptyBranches;
    chart.settings = settings;

    const Element changedPalace =
        settings.changedKinship == ChangedKinship::OwnPalace
            ? trigramElement(palaceOf(chart.changed).value_or(*place).palace)
            : chart.palaceElement;
    std::array<bool, 5> present{};
    for (int position = 1; position <= 6; ++position) {
        const auto index = static_cast<std::size_t>(position - 1);
        ChartLine& line = chart.lines[index];
        line.position = position;
        line.yang = primary.isYang(position);
        line.moving = moving[index];
        line.ganZhi = najiaOf(primary, position);
        line.element = calendar::branchElement(line.ganZhi.branch);
        line.kinship = kinshipOf(line.element, chart.palaceElement);
        line.spirit = spiritOfLine(chart.day.stem, position);
        line.world = position == chart.world;
        line.response = position == chart.response;
        line.touches = touchesOf(line.ganZhi.branch, moment);
        present[static_cast<std::size_t>(line.kinship)] = true;
        if (line.moving) {
            ChangedLine changed;
            changed.ganZhi = najiaOf(chart.changed, position);
            changed.element = calendar::branchElement(changed.ganZhi.branch);
            changed.kinship = kinshipOf(changed.element, changedPalace);
            changed.touches = touchesOf(changed.ganZhi.branch, moment);
            line.changesTo = changed;
        }
    }
    const model::HexagramCode pure = pureHexagram(chart.palace);
    for (int position = 1; position <= 6; ++position) {
        HiddenLine hidden;
        hidden.position = position;
        hidden.ganZhi = najiaOf(pure, position);
        hidden.element = calendar::branchElement(hidden.ganZhi.branch);
        hidden.kinship = kinshipOf(hidden.element, chart.palaceElement);
        if (present[static_cast<std::size_t>(hidden.kinship)])
            continue;
        const ChartLine& above = chart.lines[static_cast<std::size_t>(position - 1)];
        hidden.flying = above.ganZhi;
        hidden.flyingKinship = above.kinship;
        chart.hidden.push_back(hidden);
    }
    return chart;
}

} // namespace lumora::chart

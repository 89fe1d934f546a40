// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartText.h"

#include "base/Translation.h"
#include "chart/ChartWords.h"
#include "chart/HexagramNames.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lumora::chart {

namespace {

using calendar::branchName;

const std::string kBlank = "　"; // a full-width space keeps the columns of Chinese text

std::string str(std::string_view text)
{
    return std::string(text);
}

bool allWide(std::string_view text)
{
    return !text.empty() && displayWidth(text) == 2 * static_cast<int>(text.size() / 3) &&
           text.size() % 3 == 0;
}

// A column of the table: as wide as the widest word it may hold, padded with
// full-width spaces where all its words are Chinese (as the books lay a chart
// out), with spaces otherwise.
struct Column
{
    int width = 0;
    bool wide = true;

    void take(std::string_view word)
    {
        width = std::max(width, displayWidth(word));
        wide = wide && allWide(word);
    }
    std::string padded(const std::string& text) const
    {
        std::string out = text;
        int missing = width - displayWidth(text);
        for (; wide && missing >= 2; missing -= 2)
            out += kBlank;
        out.append(static_cast<std::size_t>(std::max(0, missing)), ' ');
        return out;
    }
    // What stands between this column and the next.
    std::string gap() const { return wide ? kBlank : "  "; }
    // What joins a word of this column to one of the next: Chinese runs on
    // into Chinese, any other word is set apart by a space.
    std::string joint(const Column& next) const { return wide && next.wide ? "" : " "; }
};

std::string relativeText(Kinship kinship, const calendar::GanZhi& ganZhi, calendar::Element element)
{
    return fillIn(translate("Chart", "%1%2%3"),
                  {shownKinship(kinship), ganZhi.name(), shownElement(element)});
}

std::string picture(bool yang)
{
    return yang ? "━━━━━" : "━━ ━━";
}

struct Layout
{
    Column spirit, hidden, relative, empty, broken, mark;
};

Layout layoutOf()
{
    Layout layout;
    layout.spirit.take(translate("Chart", "六神"));
    for (int s = 0; s < 6; ++s)
        layout.spirit.take(shownSpirit(static_cast<Spirit>(s)));
    for (int k = 0; k < 5; ++k) {
        for (int e = 0; e < 5; ++e) {
            const std::string word =
                relativeText(static_cast<Kinship>(k), {}, static_cast<calendar::Element>(e));
            layout.relative.take(word);
            layout.hidden.take(word);
        }
    }
    layout.hidden.take(translate("Chart", "伏神"));
    layout.empty.take(shownEmptyMark());
    layout.broken.take(shownBrokenMark());
    layout.mark.take(shownWorldMark());
    layout.mark.take(shownResponseMark());
    return layout;
}

// 六亲 干支 五行 with its marks 空 and 破 in their places, as the books keep
// them; a last column of other words only lists the marks it has.
std::string markedText(const Layout& layout, const std::string& relative, const Touches& touches,
                       bool last)
{
    if (last && !layout.empty.wide) {
        std::string out = relative;
        if (touches.empty)
            out += " " + shownEmptyMark();
        if (touches.monthBroken)
            out += " " + shownBrokenMark();
        return out;
    }
    return relative + layout.relative.joint(layout.empty) +
           layout.empty.padded(touches.empty ? shownEmptyMark() : "") +
           layout.empty.joint(layout.broken) +
           layout.broken.padded(touches.monthBroken ? shownBrokenMark() : "");
}

void trimEnd(std::string& row)
{
    while (row.ends_with(' ') || row.ends_with(kBlank))
        row.resize(row.size() - (row.ends_with(' ') ? 1 : kBlank.size()));
}

} // namespace

std::string beijingTimeText(const calendar::BeijingTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.date.year,
                  time.date.month, time.date.day, time.hour, time.minute, time.second);
    return text;
}

std::string chartText(const NajiaChart& chart, const HexagramNamer& name)
{
    const auto named = [&name](const model::HexagramCode& code) {
        return name ? name(code) : hexagramFullName(code);
    };
    std::string hexagrams = named(chart.primary);
    if (chart.changed != chart.primary)
        hexagrams = fillIn(translate("Chart", "%1 之 %2"), {hexagrams, named(chart.changed)});
    std::string out = fillIn(translate("Chart", "%1　%2宫%3（%4）　世%5 应%6"),
                             {hexagrams, shownTrigram(chart.palace), shownRank(chart.rank),
                              shownElement(chart.palaceElement), std::to_string(chart.world),
                              std::to_string(chart.response)}) +
                      "\n";

    const calendar::CalendarMoment& m = chart.moment;
    const calendar::Pillars& p = m.pillars;
    out += fillIn(translate("Chart", "北京时间 %1　农历%2"),
                  {beijingTimeText(m.beijing), calendar::shownLunarDate(m.lunar)}) +
           "\n";
    out +=
        fillIn(translate("Chart", "%1年 %2月 %3日 %4时　旬空 %5　月建 %6　月破 %7　日辰 %8"),
               {p.year.name(), p.month.name(), p.day.name(), p.hour.name(),
                str(branchName(chart.emptyBranches[0])) + str(branchName(chart.emptyBranches[1])),
                str(branchName(chart.monthBranch)), str(branchName(chart.brokenBranch)),
                chart.day.name()}) +
        "\n";
    out += fillIn(translate("Chart", "依 %1、%2"),
                  {shownDayBoundary(chart.settings.dayBoundary),
                   shownChangedKinship(chart.settings.changedKinship)}) +
           "\n\n";

    const Layout layout = layoutOf();
    std::string header = layout.spirit.padded(translate("Chart", "六神")) + layout.spirit.gap() +
                         layout.hidden.padded(translate("Chart", "伏神")) + layout.hidden.gap() +
                         translate("Chart", "本卦");
    trimEnd(header);
    out += header + "\n";
    for (int position = 6; position >= 1; --position) {
        const ChartLine& line = chart.lines[static_cast<std::size_t>(position - 1)];
        std::string hidden;
        for (const HiddenLine& h : chart.hidden) {
            if (h.position == position)
                hidden = relativeText(h.kinship, h.ganZhi, h.element);
        }
        const std::string mark = line.world      ? shownWorldMark()
                                 : line.response ? shownResponseMark()
                                                 : "";
        std::string row = layout.spirit.padded(shownSpirit(line.spirit)) + layout.spirit.gap() +
                          layout.hidden.padded(hidden) + layout.hidden.gap() +
                          markedText(layout,
                                     layout.relative.padded(
                                         relativeText(line.kinship, line.ganZhi, line.element)),
                                     line.touches, false) +
                          " " + picture(line.yang) + " " + layout.mark.padded(mark) + " " +
                          (line.moving ? (line.yang ? "○" : "×") : " ");
        if (line.changesTo) {
            const ChangedLine& c = *line.changesTo;
            row +=
                " → " + picture(!line.yang) + " " +
                markedText(layout, relativeText(c.kinship, c.ganZhi, c.element), c.touches, true);
        }
        trimEnd(row);
        out += row + "\n";
    }
    return out;
}

std::string plumBlossomText(const PlumBlossomReading& reading, const HexagramNamer& name)
{
    const auto named = [&name](const model::HexagramCode& code) {
        return name ? name(code) : hexagramFullName(code);
    };
    std::string out = fillIn(translate("Chart", "本卦 %1　互卦 %2　变卦 %3　动%4爻"),
                             {named(reading.primary), named(reading.nuclear),
                              named(reading.changed), std::to_string(reading.movingLine)}) +
                      "\n";
    out += fillIn(translate("Chart", "体卦 %1（%2）　用卦 %3（%4）　%5：%6"),
                  {shownTrigram(reading.ti), shownElement(trigramElement(reading.ti)),
                   shownTrigram(reading.yong), shownElement(trigramElement(reading.yong)),
                   shownRelation(reading.relation), shownVerdict(reading.relation)}) +
           "\n";
    out += fillIn(translate("Chart", "%1月"), {str(branchName(reading.monthBranch))});
    for (const TrigramReading& t : reading.trigrams) {
        out += fillIn(translate("Chart", "　%1%2%3%4"),
                      {shownRole(t.role), shownTrigram(t.trigram), shownElement(t.element),
                       shownStrength(t.strength)});
    }
    return out + "\n";
}

} // namespace lumora::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartText.h"

#include "chart/HexagramNames.h"

#include <cstdio>

namespace lumora::chart {

namespace {

using calendar::branchName;
using calendar::elementName;

const std::string kBlank = "　"; // a full-width space keeps the columns of Chinese text

std::string str(std::string_view text)
{
    return std::string(text);
}

std::string padded(const std::string& text, int characters)
{
    // Every character of these fields is a Chinese one, three bytes in UTF-8.
    std::string out = text;
    for (auto used = static_cast<int>(text.size() / 3); used < characters; ++used)
        out += kBlank;
    return out;
}

std::string picture(bool yang)
{
    return yang ? "━━━━━" : "━━ ━━";
}

std::string marks(const Touches& touches)
{
    return (touches.empty ? std::string("空") : kBlank) + (touches.monthBroken ? "破" : kBlank);
}

std::string relativeText(Kinship kinship, const calendar::GanZhi& ganZhi, calendar::Element element)
{
    return str(kinshipName(kinship)) + ganZhi.name() + str(elementName(element));
}

} // namespace

std::string beijingTimeText(const calendar::BeijingTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.date.year,
                  time.date.month, time.date.day, time.hour, time.minute, time.second);
    return text;
}

std::string chartText(const NajiaChart& chart)
{
    std::string out = hexagramFullName(chart.primary);
    if (chart.changed != chart.primary)
        out += " 之 " + hexagramFullName(chart.changed);
    out += "　" + str(trigramName(chart.palace)) + "宫" + str(rankName(chart.rank)) + "（" +
           str(elementName(chart.palaceElement)) + "）　世" + std::to_string(chart.world) + " 应" +
           std::to_string(chart.response) + "\n";

    const calendar::CalendarMoment& m = chart.moment;
    const calendar::Pillars& p = m.pillars;
    out += "北京时间 " + beijingTimeText(m.beijing) + "　农历" + calendar::lunarDateText(m.lunar) +
           "\n";
    out += p.year.name() + "年 " + p.month.name() + "月 " + p.day.name() + "日 " + p.hour.name() +
           "时　旬空 " + str(branchName(chart.emptyBranches[0])) +
           str(branchName(chart.emptyBranches[1])) + "　月建 " +
           str(branchName(chart.monthBranch)) + "　月破 " + str(branchName(chart.brokenBranch)) +
           "　日辰 " + chart.day.name() + "\n";
    out += "依 " + str(calendar::dayBoundaryName(chart.settings.dayBoundary)) + "、" +
           str(changedKinshipName(chart.settings.changedKinship)) + "\n\n";

    out += "六神　伏神　　　　本卦\n";
    for (int position = 6; position >= 1; --position) {
        const ChartLine& line = chart.lines[static_cast<std::size_t>(position - 1)];
        std::string hidden;
        for (const HiddenLine& h : chart.hidden) {
            if (h.position == position)
                hidden = relativeText(h.kinship, h.ganZhi, h.element);
        }
        std::string row = str(spiritName(line.spirit)) + kBlank + padded(hidden, 5) + kBlank +
                          relativeText(line.kinship, line.ganZhi, line.element) +
                          marks(line.touches) + " " + picture(line.yang) + " " +
                          (line.world      ? "世"
                           : line.response ? "应"
                                           : kBlank) +
                          " " + (line.moving ? (line.yang ? "○" : "×") : " ");
        if (line.changesTo) {
            const ChangedLine& c = *line.changesTo;
            row += " → " + picture(!line.yang) + " " +
                   relativeText(c.kinship, c.ganZhi, c.element) + marks(c.touches);
        }
        while (row.ends_with(' ') || row.ends_with(kBlank))
            row.resize(row.size() - (row.ends_with(' ') ? 1 : kBlank.size()));
        out += row + "\n";
    }
    return out;
}

std::string plumBlossomText(const PlumBlossomReading& reading)
{
    std::string out = "本卦 " + hexagramFullName(reading.primary) + "　互卦 " +
                      hexagramFullName(reading.nuclear) + "　变卦 " +
                      hexagramFullName(reading.changed) + "　动" +
                      std::to_string(reading.movingLine) + "爻\n";
    out += "体卦 " + str(trigramName(reading.ti)) + "（" +
           str(elementName(trigramElement(reading.ti))) + "）　用卦 " +
           str(trigramName(reading.yong)) + "（" + str(elementName(trigramElement(reading.yong))) +
           "）　" + str(relationName(reading.relation)) + "：" +
           str(relationVerdict(reading.relation)) + "\n";
    out += str(branchName(reading.monthBranch)) + "月";
    for (const TrigramReading& t : reading.trigrams) {
        out += "　" + str(t.role) + str(trigramName(t.trigram)) + str(elementName(t.element)) +
               str(strengthName(t.strength));
    }
    return out + "\n";
}

} // namespace lumora::chart

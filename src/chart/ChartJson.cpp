// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartJson.h"

#include "calendar/SolarTerms.h"
#include "chart/ChartText.h"
#include "chart/HexagramNames.h"

#include <nlohmann/json.hpp>

namespace lumora::chart {

namespace {

using calendar::branchName;
using calendar::elementName;
using nlohmann::json;

std::string str(std::string_view text)
{
    return std::string(text);
}

json hexagram(const model::HexagramCode& code)
{
    return {
        {"code", code.text()}, {"name", hexagramName(code)}, {"full_name", hexagramFullName(code)}};
}

} // namespace

std::string chartJson(const NajiaChart& chart, const PlumBlossomReading* plumBlossom)
{
    json lines = json::array();
    for (const ChartLine& line : chart.lines) {
        json changesTo = nullptr;
        if (line.changesTo) {
            const ChangedLine& c = *line.changesTo;
            changesTo = {{"ganzhi", c.ganZhi.name()},
                         {"element", str(elementName(c.element))},
                         {"liuqin", str(kinshipName(c.kinship))},
                         {"kong", c.touches.empty},
                         {"po", c.touches.monthBroken}};
        }
        lines.push_back({{"position", line.position},
                         {"yang", line.yang},
                         {"ganzhi", line.ganZhi.name()},
                         {"element", str(elementName(line.element))},
                         {"liuqin", str(kinshipName(line.kinship))},
                         {"liushen", str(spiritName(line.spirit))},
                         {"moving", line.moving},
                         {"shi", line.world},
                         {"ying", line.response},
                         {"kong", line.touches.empty},
                         {"po", line.touches.monthBroken},
                         {"changes_to", changesTo}});
    }
    json hidden = json::array();
    for (const HiddenLine& h : chart.hidden) {
        hidden.push_back({{"position", h.position},
                          {"ganzhi", h.ganZhi.name()},
                          {"element", str(elementName(h.element))},
                          {"liuqin", str(kinshipName(h.kinship))},
                          {"feishen", h.flying.name()}});
    }
    const calendar::CalendarMoment& m = chart.moment;
    const json moment = {
        {"beijing", beijingTimeText(m.beijing)},
        {"epoch_ms", m.epochMs},
        {"lunar",
         {{"year", calendar::GanZhi::fromCycleIndex(m.lunar.cycleIndex()).name()},
          {"month", m.lunar.month},
          {"day", m.lunar.day},
          {"leap", m.lunar.leap}}},
        {"pillars",
         {{"year", m.pillars.year.name()},
          {"month", m.pillars.month.name()},
          {"day", m.pillars.day.name()},
          {"hour", m.pillars.hour.name()}}},
        {"xunkong",
         str(branchName(chart.emptyBranches[0])) + str(branchName(chart.emptyBranches[1]))},
        {"yuejian", str(branchName(chart.monthBranch))},
        {"yuepo", str(branchName(chart.brokenBranch))},
        {"richen", chart.day.name()},
        {"jieqi", str(calendar::solarTermName(m.solarTerm))},
    };
    json out = {
        {"primary", hexagram(chart.primary)},
        {"changed", hexagram(chart.changed)},
        {"palace", str(trigramName(chart.palace))},
        {"palace_element", str(elementName(chart.palaceElement))},
        {"rank", str(rankName(chart.rank))},
        {"shi", chart.world},
        {"ying", chart.response},
        {"lines", lines},
        {"fushen", hidden},
        {"moment", moment},
        {"settings",
         {{"day_boundary", str(calendar::dayBoundaryKey(chart.settings.dayBoundary))},
          {"changed_liuqin", str(changedKinshipKey(chart.settings.changedKinship))}}},
    };
    if (plumBlossom) {
        json trigrams = json::array();
        for (const TrigramReading& t : plumBlossom->trigrams) {
            trigrams.push_back({{"role", str(t.role)},
                                {"trigram", str(trigramName(t.trigram))},
                                {"element", str(elementName(t.element))},
                                {"strength", str(strengthName(t.strength))},
                                {"relation", str(relationName(t.relation))}});
        }
        out["ti"] = str(trigramName(plumBlossom->ti));
        out["yong"] = str(trigramName(plumBlossom->yong));
        out["relation"] = str(relationName(plumBlossom->relation));
        out["meihua"] = {{"verdict", str(relationVerdict(plumBlossom->relation))},
                         {"moving_line", plumBlossom->movingLine},
                         {"nuclear", hexagram(plumBlossom->nuclear)},
                         {"changed", hexagram(plumBlossom->changed)},
                         {"trigrams", trigrams}};
    }
    return out.dump(2);
}

} // namespace lumora::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ReadingChart.h"

#include "base/Translation.h"

#include "calendar/TimeZones.h"
#include "casting/CastingMethod.h"
#include "casting/LunarCalendar.h"
#include "chart/ChartJson.h"
#include "chart/ChartText.h"
#include "journal/ReadableEntry.h"

#include <array>

namespace lumora::journal {

namespace {

// The one moving line of a 梅花 cast (1 … 6); nothing when another number moves.
std::optional<int> singleMovingLine(const model::CastLines& lines)
{
    std::optional<int> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!model::isMovingValue(lines[i].value))
            continue;
        if (found)
            return std::nullopt;
        found = static_cast<int>(i) + 1;
    }
    return found;
}

bool isPlumBlossom(const casting::CastingMethod* method)
{
    return method && (method->form == casting::CastForm::Moment ||
                      method->form == casting::CastForm::Numbers);
}

} // namespace

Result<ReadingChart> readingChartOf(const model::CastLines& lines, std::string_view method,
                                    std::int64_t momentMs, const chart::ChartSettings& settings)
{
    const std::optional<calendar::CalendarMoment> moment =
        calendar::calendarMomentAt(momentMs, settings.dayBoundary);
    if (!moment)
        return fail(
            translate("JournalText", "起卦时间须在 1901 至 2100 年之间（北京时间），无从排盘"));
    Result<chart::NajiaChart> built = chart::buildNajiaChart(
        model::primaryCodeOf(lines), model::movingLinesOf(lines), *moment, settings);
    if (!built)
        return fail(built.error());
    ReadingChart reading{std::move(*built), std::nullopt, std::nullopt};
    if (const std::optional<int> line = singleMovingLine(lines);
        line && isPlumBlossom(casting::castingMethod(method))) {
        Result<chart::PlumBlossomReading> plum =
            chart::readPlumBlossom(reading.chart.primary, *line, moment->monthBranch());
        if (plum)
            reading.plumBlossom = std::move(*plum);
    }
    return reading;
}

Result<ReadingChart> readingChartOf(const JournalEntry& entry, const chart::ChartSettings& settings)
{
    if (!entry.momentMs)
        return fail(translate("JournalText", "这一卦未记起卦时间，给出时间即可排盘"));
    Result<ReadingChart> reading =
        readingChartOf(entry.lines, entry.method, *entry.momentMs, settings);
    const casting::CastingMethod* method = casting::castingMethod(entry.method);
    if (reading && method && method->form == casting::CastForm::Moment) {
        casting::CastInput input;
        input.lunarDate = casting::lunarDateOf(reading->chart.moment);
        const std::optional<casting::PlumBlossomWorking> working =
            casting::plumBlossomWorkingOf(method->form, input);
        std::array<int, 6> kept{};
        std::array<int, 6> worked{};
        const model::CastLines lines = casting::plumBlossomLines(*working);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            kept[i] = entry.lines[i].value;
            worked[i] = lines[i].value;
        }
        if (kept == worked)
            reading->working = working;
    }
    return reading;
}

std::string readingChartText(const ReadingChart& reading, const chart::HexagramNamer& name)
{
    std::string text = chart::chartText(reading.chart, name);
    if (reading.plumBlossom) {
        text += "\n" + translate("Chart", "梅花易数") + "\n";
        if (reading.working)
            text += casting::plumBlossomWorkingText(*reading.working) + "\n";
        text += chart::plumBlossomText(*reading.plumBlossom, name);
    }
    return text;
}

std::string readingChartJson(const ReadingChart& reading)
{
    return chart::chartJson(reading.chart, reading.plumBlossom ? &*reading.plumBlossom : nullptr);
}

std::string momentText(const JournalEntry& entry)
{
    if (!entry.momentMs)
        return {};
    const calendar::LocalTime local = calendar::localTimeAt(*entry.momentMs, entry.momentZone);
    return fillIn(translate("JournalText", "%1（%2）"),
                  {displayTime(local.iso8601), local.timeZone});
}

} // namespace lumora::journal

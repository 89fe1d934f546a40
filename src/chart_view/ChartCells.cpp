// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view/ChartCells.h"

#include "chart/ChartText.h"
#include "chart/HexagramNames.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::chart_view {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

const chart::ChartLine& lineOfRow(const chart::NajiaChart& chart, int row)
{
    return chart.lines[static_cast<std::size_t>(positionOfRow(row) - 1)];
}

const chart::HiddenLine* hiddenOfRow(const chart::NajiaChart& chart, int row)
{
    for (const chart::HiddenLine& hidden : chart.hidden) {
        if (hidden.position == positionOfRow(row))
            return &hidden;
    }
    return nullptr;
}

QString picture(bool yang)
{
    return yang ? u"━━━━━"_s : u"━━ ━━"_s;
}

// "子孙丙辰土" as the books write it, or "子孙 丙辰 土" to be read aloud.
QString relative(chart::Kinship kinship, const calendar::GanZhi& ganZhi, calendar::Element element,
                 const QString& between)
{
    return text(chart::kinshipName(kinship)) + between + QString::fromStdString(ganZhi.name()) +
           between + text(calendar::elementName(element));
}

QString marks(const chart::Touches& touches, const QString& between)
{
    QStringList words;
    if (touches.empty)
        words << (between.isEmpty() ? u"空"_s : u"旬空"_s);
    if (touches.monthBroken)
        words << (between.isEmpty() ? u"破"_s : u"月破"_s);
    return words.join(between.isEmpty() ? u""_s : between);
}

} // namespace

int positionOfRow(int row)
{
    return kChartRows - row;
}

QString columnTitle(const chart::NajiaChart& chart, ChartColumn column)
{
    switch (column) {
    case ChartColumn::Spirit:
        return u"六神"_s;
    case ChartColumn::Hidden:
        return u"伏神"_s;
    case ChartColumn::Primary:
        return u"本卦 "_s + QString::fromStdString(chart::hexagramFullName(chart.primary));
    case ChartColumn::Picture:
        return u"卦象"_s;
    case ChartColumn::Changed:
        return chart.changed == chart.primary
                   ? u"变卦"_s
                   : u"变卦 "_s + QString::fromStdString(chart::hexagramFullName(chart.changed));
    }
    return {};
}

QString rowTitle(const chart::NajiaChart& chart, int row)
{
    const chart::ChartLine& line = lineOfRow(chart, row);
    return QString::fromStdString(model::lineName(line.position, line.yang));
}

QString cellText(const chart::NajiaChart& chart, int row, ChartColumn column)
{
    const chart::ChartLine& line = lineOfRow(chart, row);
    switch (column) {
    case ChartColumn::Spirit:
        return text(chart::spiritName(line.spirit));
    case ChartColumn::Hidden: {
        const chart::HiddenLine* hidden = hiddenOfRow(chart, row);
        return hidden ? relative(hidden->kinship, hidden->ganZhi, hidden->element, {}) : QString();
    }
    case ChartColumn::Primary: {
        const QString touched = marks(line.touches, {});
        return relative(line.kinship, line.ganZhi, line.element, {}) +
               (touched.isEmpty() ? QString() : u" "_s + touched);
    }
    case ChartColumn::Picture: {
        QString shown = picture(line.yang);
        shown += line.world ? u" 世"_s : line.response ? u" 应"_s : u" 　"_s;
        if (line.moving)
            shown += line.yang ? u" ○"_s : u" ×"_s;
        return shown;
    }
    case ChartColumn::Changed: {
        if (!line.changesTo)
            return {};
        const chart::ChangedLine& changed = *line.changesTo;
        const QString touched = marks(changed.touches, {});
        return picture(!line.yang) + u" "_s +
               relative(changed.kinship, changed.ganZhi, changed.element, {}) +
               (touched.isEmpty() ? QString() : u" "_s + touched);
    }
    }
    return {};
}

QString cellSpeech(const chart::NajiaChart& chart, int row, ChartColumn column)
{
    const chart::ChartLine& line = lineOfRow(chart, row);
    const QString where = rowTitle(chart, row) + u" "_s + columnTitle(chart, column) + u"："_s;
    const QString between = u" "_s;
    QStringList words;
    switch (column) {
    case ChartColumn::Spirit:
        words << text(chart::spiritName(line.spirit));
        break;
    case ChartColumn::Hidden:
        if (const chart::HiddenLine* hidden = hiddenOfRow(chart, row)) {
            words << relative(hidden->kinship, hidden->ganZhi, hidden->element, between)
                  << u"飞神 "_s + QString::fromStdString(hidden->flying.name());
        } else {
            words << u"无"_s;
        }
        break;
    case ChartColumn::Primary:
        words << relative(line.kinship, line.ganZhi, line.element, between);
        if (const QString touched = marks(line.touches, between); !touched.isEmpty())
            words << touched;
        break;
    case ChartColumn::Picture:
        words << (line.yang ? u"阳爻"_s : u"阴爻"_s);
        if (line.world)
            words << u"世"_s;
        if (line.response)
            words << u"应"_s;
        if (line.moving)
            words << (line.yang ? u"老阳动"_s : u"老阴动"_s);
        break;
    case ChartColumn::Changed:
        if (!line.changesTo) {
            words << u"不变"_s;
            break;
        }
        words << (line.yang ? u"变阴爻"_s : u"变阳爻"_s)
              << relative(line.changesTo->kinship, line.changesTo->ganZhi, line.changesTo->element,
                          between);
        if (const QString touched = marks(line.changesTo->touches, between); !touched.isEmpty())
            words << touched;
        break;
    }
    return where + words.join(u"，"_s);
}

QStringList summaryLines(const chart::NajiaChart& chart)
{
    // The chart's own text, down to the blank line above its table.
    const QString whole = QString::fromStdString(chart::chartText(chart));
    return whole.section(u"\n\n"_s, 0, 0).split(u'\n');
}

} // namespace lumora::chart_view

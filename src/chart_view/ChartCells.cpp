// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view/ChartCells.h"

#include "chart/ChartText.h"
#include "chart/ChartWords.h"
#include "chart/HexagramNames.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::chart_view {

namespace {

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

QString hexagramName(const chart::HexagramNamer& name, const model::HexagramCode& code)
{
    return QString::fromStdString(name ? name(code) : chart::hexagramFullName(code));
}

bool isChinese(const QString& word)
{
    return !word.isEmpty() &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// "子孙丙辰土" as the books write it, or "子孙 丙辰 土" to be read aloud.
QString relative(chart::Kinship kinship, const calendar::GanZhi& ganZhi, calendar::Element element,
                 const QString& between)
{
    const QString kin = QString::fromStdString(chart::shownKinship(kinship));
    const QString branch = QString::fromStdString(ganZhi.name());
    const QString kind = QString::fromStdString(chart::shownElement(element));
    if (between.isEmpty())
        return QCoreApplication::translate("Chart", "%1%2%3").arg(kin, branch, kind);
    return kin + between + branch + between + kind;
}

// 空 and 破 as the chart marks them, or 旬空 and 月破 to be read aloud; Chinese
// marks run on, others stand apart.
QString marks(const chart::Touches& touches, const QString& between)
{
    QStringList words;
    if (touches.empty)
        words << (between.isEmpty() ? QString::fromStdString(chart::shownEmptyMark())
                                    : QCoreApplication::translate("Chart", "旬空"));
    if (touches.monthBroken)
        words << (between.isEmpty() ? QString::fromStdString(chart::shownBrokenMark())
                                    : QCoreApplication::translate("Chart", "月破"));
    if (!between.isEmpty())
        return words.join(between);
    return words.join(std::all_of(words.begin(), words.end(), isChinese) ? u""_s : u" "_s);
}

// What stands where a line has neither 世 nor 应: a Chinese mark's blank.
QString noMark()
{
    return isChinese(QString::fromStdString(chart::shownWorldMark())) ? u"　"_s : QString();
}

} // namespace

int positionOfRow(int row)
{
    return kChartRows - row;
}

QString columnTitle(const chart::NajiaChart& chart, ChartColumn column,
                    const chart::HexagramNamer& name)
{
    switch (column) {
    case ChartColumn::Spirit:
        return QCoreApplication::translate("Chart", "六神");
    case ChartColumn::Hidden:
        return QCoreApplication::translate("Chart", "伏神");
    case ChartColumn::Primary:
        return QCoreApplication::translate("Chart", "本卦 %1")
            .arg(hexagramName(name, chart.primary));
    case ChartColumn::Picture:
        return QCoreApplication::translate("Chart", "卦象");
    case ChartColumn::Changed:
        return chart.changed == chart.primary ? QCoreApplication::translate("Chart", "变卦")
                                              : QCoreApplication::translate("Chart", "变卦 %1")
                                                    .arg(hexagramName(name, chart.changed));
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
        return QString::fromStdString(chart::shownSpirit(line.spirit));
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
        QString shown = picture(line.yang) + u" "_s;
        shown += line.world      ? QString::fromStdString(chart::shownWorldMark())
                 : line.response ? QString::fromStdString(chart::shownResponseMark())
                                 : noMark();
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

QString cellSpeech(const chart::NajiaChart& chart, int row, ChartColumn column,
                   const chart::HexagramNamer& name)
{
    const chart::ChartLine& line = lineOfRow(chart, row);
    const QString where = QCoreApplication::translate("Chart", "%1 %2：")
                              .arg(rowTitle(chart, row), columnTitle(chart, column, name));
    const QString between = u" "_s;
    QStringList words;
    switch (column) {
    case ChartColumn::Spirit:
        words << QString::fromStdString(chart::shownSpirit(line.spirit));
        break;
    case ChartColumn::Hidden:
        if (const chart::HiddenLine* hidden = hiddenOfRow(chart, row)) {
            words << relative(hidden->kinship, hidden->ganZhi, hidden->element, between)
                  << QCoreApplication::translate("Chart", "飞神 %1")
                         .arg(QString::fromStdString(hidden->flying.name()));
        } else {
            words << QCoreApplication::translate("Chart", "无");
        }
        break;
    case ChartColumn::Primary:
        words << relative(line.kinship, line.ganZhi, line.element, between);
        if (const QString touched = marks(line.touches, between); !touched.isEmpty())
            words << touched;
        break;
    case ChartColumn::Picture:
        words << (line.yang ? QCoreApplication::translate("Chart", "阳爻")
                            : QCoreApplication::translate("Chart", "阴爻"));
        if (line.world)
            words << QString::fromStdString(chart::shownWorldMark());
        if (line.response)
            words << QString::fromStdString(chart::shownResponseMark());
        if (line.moving)
            words << (line.yang ? QCoreApplication::translate("Chart", "老阳动")
                                : QCoreApplication::translate("Chart", "老阴动"));
        break;
    case ChartColumn::Changed:
        if (!line.changesTo) {
            words << QCoreApplication::translate("Chart", "不变");
            break;
        }
        words << (line.yang ? QCoreApplication::translate("Chart", "变阴爻")
                            : QCoreApplication::translate("Chart", "变阳爻"))
              << relative(line.changesTo->kinship, line.changesTo->ganZhi, line.changesTo->element,
                          between);
        if (const QString touched = marks(line.changesTo->touches, between); !touched.isEmpty())
            words << touched;
        break;
    }
    return where + words.join(QCoreApplication::translate("Chart", "，"));
}

QString narrowed(const QString& shown)
{
    if (shown.isEmpty() || !shown.front().isLetter() || shown.front().unicode() >= 0x2E80)
        return shown;
    for (qsizetype i = 1; i < shown.size(); ++i) {
        if (shown[i].unicode() >= 0x2E80 && shown[i].unicode() != 0x3000 && shown[i - 1] == u' ')
            return shown.left(i - 1) + u'\n' + shown.mid(i);
    }
    return shown;
}

QStringList summaryLines(const chart::NajiaChart& chart, const chart::HexagramNamer& name)
{
    // The chart's own text, down to the blank line above its table.
    const QString whole = QString::fromStdString(chart::chartText(chart, name));
    return whole.section(u"\n\n"_s, 0, 0).split(u'\n');
}

} // namespace lumora::chart_view

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view/ChartPage.h"

#include "calendar/CalendarMoment.h"
#include "casting/PlumBlossom.h"
#include "chart/ChartText.h"
#include "chart/ChartWords.h"
#include "chart_view/ChartCells.h"
#include "chart_view/ChartDelegate.h"
#include "chart_view/ChartTableModel.h"
#include "chart_view/MomentEdit.h"
#include "journal/ExportFile.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace lumora::chart_view {

namespace {

// The lines as rich text, their runs of spaces kept (they set the parts of an
// English line apart, as full-width spaces do in Chinese).
QString escapedLines(const QStringList& lines)
{
    static const QRegularExpression kRun(u"(?<= ) | (?= )|^ "_s);
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped().replace(kRun, u"&nbsp;"_s);
    return escaped.join(u"<br>"_s);
}

} // namespace

ChartPage::ChartPage(const std::string& timeZone, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"chartPage"_s);
    auto* layout = new QVBoxLayout(this);

    m_summary = new QLabel;
    m_summary->setObjectName(u"chartSummary"_s);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_summary);

    m_model = new ChartTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(u"chartTable"_s);
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ChartDelegate(m_table));
    QFont larger = m_table->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);
    m_table->setFont(larger);
    // Cell by cell, as a screen reader reads it.
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each column as wide as its words; a narrow page scrolls rather than cut them.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wider than the page (a large font on a small screen), the table scrolls
    // sideways and makes room for its scroll bar.
    connect(m_table->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fitTableHeight(); });
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_table);

    m_plum = new QLabel;
    m_plum->setObjectName(u"plumBlossomLabel"_s);
    m_plum->setWordWrap(true);
    m_plum->setTextFormat(Qt::RichText);
    m_plum->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_plum);

    m_ask = new QWidget;
    auto* ask = new QVBoxLayout(m_ask);
    ask->setContentsMargins(0, 0, 0, 0);
    m_askReason = new QLabel;
    m_askReason->setObjectName(u"askReason"_s);
    m_askReason->setWordWrap(true);
    ask->addWidget(m_askReason);
    auto* given = new QHBoxLayout;
    m_moment = new MomentEdit(timeZone);
    m_moment->setObjectName(u"chartMomentEdit"_s);
    m_chartButton = new QPushButton;
    m_chartButton->setObjectName(u"giveMomentButton"_s);
    given->addWidget(m_moment);
    given->addWidget(m_chartButton);
    given->addStretch(1);
    ask->addLayout(given);
    layout->addWidget(m_ask);
    layout->addStretch(1);

    m_conventions = new QWidget;
    // Its width never widens the page: it takes two rows instead.
    m_conventions->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* conventionRows = new QVBoxLayout(m_conventions);
    conventionRows->setContentsMargins(0, 0, 0, 0);
    m_conventionsRows = {new QHBoxLayout, new QHBoxLayout};
    conventionRows->addLayout(m_conventionsRows.first);
    conventionRows->addLayout(m_conventionsRows.second);
    m_boundary = new QComboBox;
    m_boundary->setObjectName(u"dayBoundaryBox"_s);
    for (const calendar::DayBoundary boundary :
         {calendar::DayBoundary::Midnight, calendar::DayBoundary::ZiHour})
        m_boundary->addItem({}, int(boundary));
    m_kinship = new QComboBox;
    m_kinship->setObjectName(u"changedKinshipBox"_s);
    for (const chart::ChangedKinship rule :
         {chart::ChangedKinship::PrimaryPalace, chart::ChangedKinship::OwnPalace})
        m_kinship->addItem({}, int(rule));
    m_boundaryLabel = new QLabel;
    m_boundaryLabel->setBuddy(m_boundary);
    m_kinshipLabel = new QLabel;
    m_kinshipLabel->setBuddy(m_kinship);
    arrangeConventions();
    layout->addWidget(m_conventions);

    auto* buttons = new QHBoxLayout;
    m_copy = new QPushButton;
    m_copy->setObjectName(u"copyChartButton"_s);
    m_print = new QPushButton;
    m_print->setObjectName(u"printChartButton"_s);
    m_pdf = new QPushButton;
    m_pdf->setObjectName(u"pdfChartButton"_s);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_print);
    buttons->addWidget(m_pdf);
    m_status = new QLabel;
    m_status->setObjectName(u"chartStatus"_s);
    m_status->setWordWrap(true);
    buttons->addWidget(m_status, 1);
    layout->addLayout(buttons);

    connect(m_chartButton, &QPushButton::clicked, this, [this] { giveMoment(); });
    connect(m_copy, &QPushButton::clicked, this, [this] { copy(); });
    connect(m_print, &QPushButton::clicked, this, [this] { askPrint(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { askPdf(); });
    for (QComboBox* box : {m_boundary, m_kinship}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_settingConventions)
                emit conventionsChanged();
        });
    }
    showNothing({});
    showInterfaceTexts();
}

ChartPage::~ChartPage() = default;

void ChartPage::arrangeConventions()
{
    const auto wide = [](const QWidget* w) { return w->sizeHint().width(); };
    const int oneRow = wide(m_boundaryLabel) + wide(m_boundary) + wide(m_kinshipLabel) +
                       wide(m_kinship) + 12 + 4 * m_conventions->layout()->spacing();
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const bool twoRows = room > 0 && oneRow > room;
    if (m_twoConventionRows == twoRows)
        return;
    m_twoConventionRows = twoRows;
    for (QHBoxLayout* row : {m_conventionsRows.first, m_conventionsRows.second}) {
        while (QLayoutItem* item = row->takeAt(0))
            delete item; // the widgets stay, only their places go
    }
    QHBoxLayout* first = m_conventionsRows.first;
    QHBoxLayout* second = twoRows ? m_conventionsRows.second : first;
    first->addWidget(m_boundaryLabel);
    first->addWidget(m_boundary);
    if (!twoRows)
        first->addSpacing(12);
    second->addWidget(m_kinshipLabel);
    second->addWidget(m_kinship);
    first->addStretch(1);
    if (twoRows)
        second->addStretch(1);
}

void ChartPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeConventions();
}

void ChartPage::showInterfaceTexts()
{
    m_table->setAccessibleName(tr("排盘"));
    m_moment->setAccessibleName(tr("起卦时间"));
    m_chartButton->setText(tr("排盘"));
    m_boundaryLabel->setText(tr("换日："));
    m_kinshipLabel->setText(tr("变爻六亲："));
    // The conventions' names are the chart's own words.
    for (int i = 0; i < m_boundary->count(); ++i)
        m_boundary->setItemText(i, QString::fromStdString(chart::shownDayBoundary(
                                       calendar::DayBoundary(m_boundary->itemData(i).toInt()))));
    for (int i = 0; i < m_kinship->count(); ++i)
        m_kinship->setItemText(i, QString::fromStdString(chart::shownChangedKinship(
                                      chart::ChangedKinship(m_kinship->itemData(i).toInt()))));
    for (QComboBox* box : {m_boundary, m_kinship}) {
        const QString name = box == m_boundary ? tr("换日") : tr("变爻六亲");
        box->setAccessibleName(name);
        box->view()->setAccessibleName(name);
    }
    m_copy->setText(tr("复制排盘"));
    m_print->setText(tr("打印…"));
    m_pdf->setText(tr("存为 PDF…"));
    arrangeConventions();
    if (!m_plumReading.isEmpty()) {
        m_plumText = u"<b>"_s + tr("梅花易数") + u"</b><br>"_s + m_plumReading;
        m_plum->setText(m_plumText);
    }
}

void ChartPage::showChart(const journal::ReadingChart& reading, const chart::HexagramNamer& name)
{
    m_model->setChart(reading.chart, name);
    m_table->resizeRowsToContents();
    m_table->resizeColumnsToContents();
    fitTableHeight();
    m_summary->setText(summaryLines(reading.chart, name).join(u'\n'));
    m_text = QString::fromStdString(journal::readingChartText(reading, name));
    m_plumText.clear();
    m_plumReading.clear();
    if (reading.plumBlossom) {
        QStringList lines;
        if (reading.working)
            lines << tr("起卦：") +
                         QString::fromStdString(casting::plumBlossomWorkingText(*reading.working));
        lines << QString::fromStdString(chart::plumBlossomText(*reading.plumBlossom, name))
                     .trimmed()
                     .split(u'\n');
        m_plumReading = escapedLines(lines);
        m_plumText = u"<b>"_s + tr("梅花易数") + u"</b><br>"_s + m_plumReading;
    }
    m_plum->setText(m_plumText);
    m_plum->setVisible(!m_plumText.isEmpty());
    m_summary->show();
    m_table->show();
    m_ask->hide();
    for (QPushButton* button : {m_copy, m_print, m_pdf})
        button->setEnabled(true);
    report({}, false);
}

// Six rows and the headers, no more, and the scroll bar when it shows: the
// table never scrolls up and down.
void ChartPage::fitTableHeight()
{
    const QScrollBar* sideways = m_table->horizontalScrollBar();
    const int scrollBar = sideways->maximum() > 0 ? sideways->sizeHint().height() : 0;
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            m_table->verticalHeader()->length() + 2 * m_table->frameWidth() +
                            scrollBar + 2);
}

void ChartPage::askForMoment(const QString& why, std::int64_t suggestedMs)
{
    showNothing(why);
    m_moment->setMoment(suggestedMs);
    m_ask->show();
    m_moment->show();
    m_chartButton->show();
}

void ChartPage::showNothing(const QString& why)
{
    m_model->setChart(std::nullopt);
    m_text.clear();
    m_plumText.clear();
    m_plumReading.clear();
    m_summary->hide();
    m_table->hide();
    m_plum->hide();
    m_askReason->setText(why);
    m_ask->setVisible(!why.isEmpty());
    m_moment->hide();
    m_chartButton->hide();
    for (QPushButton* button : {m_copy, m_print, m_pdf})
        button->setEnabled(false);
    report({}, false);
}

void ChartPage::giveMoment()
{
    // Only a page that asks takes a moment.
    if (m_ask->isHidden() || m_chartButton->isHidden())
        return;
    const Result<std::int64_t> moment = m_moment->moment();
    if (!moment) {
        report(QString::fromStdString(moment.error()), true);
        return;
    }
    emit momentGiven(*moment);
}

void ChartPage::setConventions(const chart::ChartSettings& settings)
{
    m_settingConventions = true;
    m_boundary->setCurrentIndex(m_boundary->findData(int(settings.dayBoundary)));
    m_kinship->setCurrentIndex(m_kinship->findData(int(settings.changedKinship)));
    m_settingConventions = false;
}

chart::ChartSettings ChartPage::conventions() const
{
    return {static_cast<calendar::DayBoundary>(m_boundary->currentData().toInt()),
            static_cast<chart::ChangedKinship>(m_kinship->currentData().toInt())};
}

void ChartPage::copy()
{
    if (m_text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_text);
    report(tr("已复制排盘的文字。"), false);
}

// The page as it prints: the summary, the table with its lines, 梅花 below.
QString ChartPage::document() const
{
    if (!m_model->chart())
        return {};
    const chart::NajiaChart& chart = *m_model->chart();
    const chart::HexagramNamer& name = m_model->hexagramNamer();
    QString html = u"<p>"_s + escapedLines(summaryLines(chart, name)) + u"</p>"_s;
    html += u"<table border='1' cellspacing='0' cellpadding='6'><tr><th></th>"_s;
    for (int column = 0; column < kChartColumns; ++column)
        html +=
            u"<th>"_s + columnTitle(chart, ChartColumn(column), name).toHtmlEscaped() + u"</th>"_s;
    html += u"</tr>"_s;
    for (int row = 0; row < kChartRows; ++row) {
        const bool moving = chart.lines[std::size_t(positionOfRow(row) - 1)].moving;
        html += u"<tr><th>"_s + rowTitle(chart, row).toHtmlEscaped() + u"</th>"_s;
        for (int column = 0; column < kChartColumns; ++column) {
            const QString cell = cellText(chart, row, ChartColumn(column)).toHtmlEscaped();
            html += u"<td>"_s + (moving ? u"<b>"_s + cell + u"</b>"_s : cell) + u"</td>"_s;
        }
        html += u"</tr>"_s;
    }
    html += u"</table>"_s;
    if (!m_plumText.isEmpty())
        html += u"<p>"_s + m_plumText + u"</p>"_s;
    return html;
}

bool ChartPage::print(QPrinter& printer)
{
    // One page holds the whole chart.
    QPainter painter;
    if (m_text.isEmpty() || !painter.begin(&printer)) {
        report(tr("打印未成：打印机未能开始或出错。"), true);
        return false;
    }
    QTextDocument page;
    page.setDefaultFont(font());
    page.documentLayout()->setPaintDevice(&printer);
    page.setHtml(document());
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    page.setPageSize(area.size());
    page.drawContents(&painter, QRectF(QPointF(0, 0), area.size()));
    const bool printed = painter.end() && printer.printerState() != QPrinter::Error;
    if (!printed)
        report(tr("打印未成：打印机未能开始或出错。"), true);
    return printed;
}

bool ChartPage::savePdf(const QString& file)
{
    // Printed into a part beside the name and renamed into place, as the
    // exports are: never onto a FIFO, a device or a read-only file, never half.
    Result<journal::ReplacedFile> replaced = journal::ReplacedFile::begin(file.toStdString());
    if (!replaced) {
        report(QString::fromStdString(replaced.error()), true);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(replaced->part().string()));
    printer.setDocName(tr("排盘"));
    if (!print(printer)) {
        report(tr("无法写入 %1").arg(QDir::toNativeSeparators(file)), true);
        return false;
    }
    if (const Result<void> committed = replaced->commit(); !committed) {
        report(QString::fromStdString(committed.error()), true);
        return false;
    }
    report(tr("已存为 %1").arg(QDir::toNativeSeparators(file)), false);
    return true;
}

void ChartPage::askPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("排盘"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted && print(printer))
        report(tr("已打印。"), false);
}

void ChartPage::askPdf()
{
    QString file = QFileDialog::getSaveFileName(
        this, tr("排盘存为 PDF"), QDir::home().filePath(tr("排盘.pdf")), u"PDF (*.pdf)"_s);
    if (file.isEmpty())
        return;
    if (!file.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        file += u".pdf"_s;
    savePdf(file);
}

void ChartPage::report(const QString& message, bool fault)
{
    m_status->setStyleSheet(fault ? m_faultStyle : QString());
    m_status->setText(message);
}

} // namespace lumora::chart_view

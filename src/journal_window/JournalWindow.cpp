// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/JournalWindow.h"

#include "chart_view/ChartPage.h"
#include "journal/ExportFile.h"
#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalImport.h"
#include "journal/ReadingChart.h"
#include "journal_window/JournalListModel.h"
#include "journal_window/ReadingCard.h"
#include "settings/UserSettings.h"
#include "ui/InnerButtons.h"
#include "ui/MessageBoxes.h"
#include "ui/ReadableColours.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

using namespace Qt::Literals::StringLiterals;

namespace lumora::journal_window {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString title()
{
    return QCoreApplication::translate("lumora::journal_window::JournalWindow", "占卜记录");
}

// The file dialog's filters: the format offered first, then the others in
// the table's order: "Markdown (*.md);;JSON (*.json);;CSV (*.csv)".
QString exportFilters()
{
    const journal::ExportFormat& first = journal::firstOfferedFormat();
    auto filterOf = [](const journal::ExportFormat& format) {
        return text(std::string(format.label)) + u" (*"_s + text(std::string(format.extension)) +
               u")"_s;
    };
    QString filters = filterOf(first);
    for (const journal::ExportFormat& format : journal::exportFormats()) {
        if (&format != &first)
            filters += u";;"_s + filterOf(format);
    }
    return filters;
}

} // namespace

JournalWindow::JournalWindow(JournalWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(std::move(services))
{
    setObjectName(u"journalWindow"_s);
    m_model = new JournalListModel(describer(), this);

    auto* layout = new QVBoxLayout(this);
    m_filter = new QLineEdit;
    m_filter->setObjectName(u"filterEdit"_s);
    ui::enableNamedClearButton(*m_filter);
    layout->addWidget(m_filter);

    auto* splitter = new QSplitter(Qt::Vertical);
    m_list = new QTableView;
    m_list->setObjectName(u"readingList"_s);
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_list->setColumnWidth(0, 140);
    m_list->setColumnWidth(2, 150);
    // Rows of one height: the view need not measure ten thousand of them.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(24);
    splitter->addWidget(m_list);
    m_readingTabs = new QTabWidget;
    m_readingTabs->setObjectName(u"readingTabs"_s);
    m_reading = new QTextBrowser;
    m_reading->setObjectName(u"readingView"_s);
    m_readingTabs->addTab(m_reading, QString());
    m_chartPage = new chart_view::ChartPage(m_services.timeZone);
    m_chartPage->setFaultStyleSheet(ui::faultStyleSheet(palette().color(QPalette::Window)));
    m_chartPage->setConventions(m_services.settings.chartSettings());
    auto* chartScroll = new QScrollArea;
    chartScroll->setWidgetResizable(true);
    chartScroll->setFrameShape(QFrame::NoFrame);
    chartScroll->setFocusPolicy(Qt::NoFocus);
    chartScroll->setWidget(m_chartPage);
    m_readingTabs->addTab(chartScroll, QString());
    splitter->addWidget(m_readingTabs);
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(u"notesEdit"_s);
    splitter->addWidget(m_notes);
    splitter->setSizes({160, 380, 60});
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    // Each button with its caption's source, translated where it is shown.
    const auto button = [buttons, this](const char* caption, const QString& name,
                                        std::function<void()> action) {
        auto* made = new QPushButton;
        made->setObjectName(name);
        buttons->addWidget(made);
        m_buttons.emplace_back(made, caption);
        connect(made, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    };
    button(QT_TR_NOOP("打开"), u"openButton"_s, [this] { openSelected(); });
    button(QT_TR_NOOP("复制"), u"copyButton"_s, [this] { copySelected(); });
    button(QT_TR_NOOP("存为图片…"), u"cardButton"_s, [this] { askCard(); });
    button(QT_TR_NOOP("删除"), u"deleteButton"_s, [this] { deleteSelected(); });
    button(QT_TR_NOOP("导出全部…"), u"exportAllButton"_s, [this] { askExport(false); });
    button(QT_TR_NOOP("导出所选…"), u"exportSelectedButton"_s, [this] { askExport(true); });
    button(QT_TR_NOOP("导入…"), u"importButton"_s, [this] { askImport(); });
    layout->addLayout(buttons);
    m_status = new QLabel;
    m_status->setObjectName(u"statusLabel"_s);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    connect(m_filter, &QLineEdit::textChanged, this,
            [this](const QString& typed) { applyFilter(typed); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { showCurrent(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrent(); });
    connect(m_list, &QTableView::doubleClicked, this, [this] { openSelected(); });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { saveNotes(); });
    connect(m_chartPage, &chart_view::ChartPage::momentGiven, this,
            [this](qint64 given) { giveMoment(given); });
    connect(m_chartPage, &chart_view::ChartPage::conventionsChanged, this, [this] {
        const chart::ChartSettings chosen = m_chartPage->conventions();
        m_services.settings.setDayBoundary(chosen.dayBoundary);
        m_services.settings.setChangedKinship(chosen.changedKinship);
    });
    // The conventions, chosen here or in the cast window, redraw the chart.
    connect(&m_services.settings, &settings::UserSettings::changed, this,
            [this](const QString& key) {
                if (!key.startsWith(u"chart/"_s))
                    return;
                m_chartPage->setConventions(m_services.settings.chartSettings());
                if (const journal::JournalEntry* entry = currentEntry())
                    showChart(*entry);
            });
    // English takes more room than the designs' Chinese: the chart's page
    // as wide as its table.
    resize(ui::interfaceChoices().english() ? 900 : 760, 700);
    reload();
    ui::followInterface(*this, [this] { showInterfaceTexts(); });
}

std::function<QString(const journal::JournalEntry&)> JournalWindow::describer() const
{
    return [names = m_services.names](const journal::JournalEntry& entry) {
        return text(journal::hexagramsText(names, entry, true));
    };
}

void JournalWindow::showInterfaceTexts()
{
    setWindowTitle(title());
    m_filter->setAccessibleName(tr("筛选"));
    m_filter->setPlaceholderText(tr("筛选：所问或笔记中的字"));
    m_list->setAccessibleName(tr("占卜记录"));
    m_reading->setAccessibleName(tr("这一卦"));
    m_notes->setAccessibleName(tr("笔记"));
    m_notes->setPlaceholderText(tr("笔记：写下后来的应验与体会，随写随存"));
    for (const auto& [made, caption] : m_buttons)
        made->setText(tr(caption));
    m_readingTabs->setTabText(0, tr("卦辞"));
    m_readingTabs->setTabText(1, tr("排盘"));
    m_chartPage->showInterfaceTexts();
    if (const journal::JournalEntry* entry = currentEntry())
        showChart(*entry);
    // The names and the reading in the reader's script and language.
    if (m_services.currentNames) {
        m_services.names = m_services.currentNames();
        m_model->setDescribe(describer());
        showCurrent();
    }
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::reload()
{
    m_model->setEntries(m_services.journal.entries());
    // The newest reading is shown with its texts and notes from the start.
    if (m_model->rowCount() > 0)
        m_list->selectRow(0);
    const std::string& problem = m_services.journal.problem();
    report(text(problem), !problem.empty());
}

void JournalWindow::applyFilter(const QString& typed)
{
    std::unordered_set<std::int64_t> chosen;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        chosen.insert(m_model->entryAt(index.row())->id);
    const journal::JournalEntry* current = currentEntry();
    const std::int64_t currentId = current ? current->id : -1;
    m_model->setFilter(typed);
    // The readings chosen before stay chosen where the filter still shows them.
    QItemSelection kept;
    int currentRow = -1;
    const int last = m_model->columnCount() - 1;
    for (int row = 0; row < m_model->rowCount() && !chosen.empty(); ++row) {
        const std::int64_t id = m_model->entryAt(row)->id;
        if (!chosen.contains(id))
            continue;
        kept.select(m_model->index(row, 0), m_model->index(row, last));
        if (id == currentId || currentRow < 0)
            currentRow = row;
    }
    if (kept.isEmpty())
        return;
    m_list->selectionModel()->setCurrentIndex(m_model->index(currentRow, 0),
                                              QItemSelectionModel::NoUpdate);
    m_list->selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
    showCurrent();
}

void JournalWindow::report(const QString& message, bool fault)
{
    m_status->setStyleSheet(fault ? ui::faultStyleSheet(palette().color(QPalette::Window))
                                  : QString());
    m_status->setText(message);
}

const journal::JournalEntry* JournalWindow::currentEntry() const
{
    return m_model->entryAt(m_list->currentIndex().row());
}

std::vector<journal::JournalEntry> JournalWindow::selectedEntries() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<journal::JournalEntry> entries;
    for (const int row : rows)
        entries.push_back(*m_model->entryAt(row));
    return entries;
}

void JournalWindow::showCurrent()
{
    const journal::JournalEntry* entry = currentEntry();
    // Filling the notes is not typing: nothing is saved for it.
    m_showing = true;
    m_notes->setPlainText(entry ? text(entry->notes) : QString());
    m_notes->setEnabled(entry != nullptr);
    m_reading->setPlainText(
        entry ? text(journal::entryToText(*entry, names()) + "\n" + m_services.readingTexts(*entry))
              : QString());
    if (entry)
        showChart(*entry);
    else
        m_chartPage->showNothing({});
    m_showing = false;
}

journal::EntryNames JournalWindow::names() const
{
    journal::EntryNames current = m_services.names;
    current.chartSettings = m_services.settings.chartSettings();
    return current;
}

void JournalWindow::showChart(const journal::JournalEntry& entry)
{
    const Result<journal::ReadingChart> reading =
        journal::readingChartOf(entry, m_services.settings.chartSettings());
    if (reading)
        m_chartPage->showChart(*reading, m_services.names.chartNames);
    else
        m_chartPage->askForMoment(QString::fromStdString(reading.error()), m_services.now());
}

void JournalWindow::giveMoment(std::int64_t moment)
{
    const journal::JournalEntry* entry = currentEntry();
    if (!entry)
        return;
    const Result<void> saved = m_services.journal.setMoment(entry->id, moment, m_services.timeZone);
    if (!saved) {
        report(tr("起卦时间未能保存：%1").arg(text(saved.error())), true);
        return;
    }
    m_model->setMoment(m_list->currentIndex().row(), moment, m_services.timeZone);
    showCurrent();
    report(tr("起卦时间已保存。"), false);
}

void JournalWindow::saveNotes()
{
    const journal::JournalEntry* entry = currentEntry();
    if (m_showing || !entry)
        return;
    const std::string notes = m_notes->toPlainText().toStdString();
    const Result<void> saved = m_services.journal.updateNotes(entry->id, notes);
    if (!saved) {
        report(tr("笔记未能保存：%1").arg(text(saved.error())), true);
        return;
    }
    m_model->setNotes(m_list->currentIndex().row(), notes);
    report(tr("笔记已保存。"), false);
}

void JournalWindow::openSelected()
{
    const journal::JournalEntry* entry = currentEntry();
    if (!entry)
        return;
    emit openRequested(entry->primaryCode, model::movingLinesOf(entry->lines));
}

void JournalWindow::copySelected()
{
    const journal::JournalEntry* entry = currentEntry();
    if (!entry)
        return;
    QGuiApplication::clipboard()->setText(
        text(journal::entryToText(*entry, names()) + "\n" + m_services.readingTexts(*entry)));
    report(tr("已复制这一卦的文字。"), false);
}

void JournalWindow::deleteSelected()
{
    const std::vector<journal::JournalEntry> chosen = selectedEntries();
    if (chosen.empty())
        return;
    const QString question =
        chosen.size() == 1 ? tr("删除这一卦？\n\n%1\n\n删除后无法恢复。").arg(describe(chosen[0]))
                           : tr("删除所选的 %1 卦？删除后无法恢复。").arg(chosen.size());
    if (ui::MessageBoxes::current().okCancel(title(), question) != ui::MessageBoxes::Answer::Ok)
        return;
    std::vector<std::int64_t> ids;
    for (const journal::JournalEntry& entry : chosen)
        ids.push_back(entry.id);
    const Result<void> removed = m_services.journal.remove(ids);
    if (!removed) {
        ui::MessageBoxes::current().warning(title(), text(removed.error()));
        return;
    }
    reload();
    report(tr("已删除 %1 卦。").arg(ids.size()), false);
}

QString JournalWindow::describe(const journal::JournalEntry& entry) const
{
    const QString question =
        entry.question.empty() ? tr("（未写所问）") : tr("所问：%1").arg(text(entry.question));
    // The date as the reader's locale writes it, at the offset it was cast at.
    const QDateTime when = QDateTime::fromString(text(entry.castAt), Qt::ISODate);
    const QString date =
        when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : text(entry.castAt);
    return question + u"\n"_s + text(journal::hexagramsText(m_services.names, entry, false)) +
           u"\n"_s + date;
}

bool JournalWindow::exportTo(const QString& file, bool selectedOnly)
{
    const std::filesystem::path path = file.toStdString();
    const journal::ExportFormat* format = journal::exportFormatOf(path);
    if (!format) {
        ui::MessageBoxes::current().warning(
            title(), tr("请以 %1 结尾命名导出的文件。")
                         .arg(text(journal::extensionList(tr(" 或 ").toStdString()))));
        return false;
    }
    // The whole journal is read from its file as it is written, one reading
    // at a time.
    const std::vector<journal::JournalEntry> selected =
        selectedOnly ? selectedEntries() : std::vector<journal::JournalEntry>();
    journal::Journal& journal = m_services.journal;
    const Result<std::size_t> written =
        selectedOnly
            ? journal::writeExport(path, *format, selected, names())
            : journal::writeExport(
                  path, *format,
                  [&journal](const journal::EntrySink& each) { return journal.readEntries(each); },
                  names());
    if (!written) {
        ui::MessageBoxes::current().warning(title(), text(written.error()));
        return false;
    }
    report(tr("已导出 %1 卦到 %2").arg(*written).arg(file), false);
    return true;
}

bool JournalWindow::importFrom(const QString& file)
{
    const Result<journal::ImportCounts> imported =
        journal::importJournalFile(m_services.journal, file.toStdString());
    if (!imported) {
        ui::MessageBoxes::current().warning(title(),
                                            tr("未导入任何记录：%1").arg(text(imported.error())));
        return false;
    }
    reload();
    report(tr("已导入 %1 卦，已有的 %2 卦略过。").arg(imported->imported).arg(imported->skipped),
           false);
    return true;
}

bool JournalWindow::saveCard(const QString& file)
{
    const journal::JournalEntry* entry = currentEntry();
    if (!entry)
        return false;
    CardTexts texts;
    texts.primaryTitle =
        QCoreApplication::translate("CardText", "本卦 %1")
            .arg(text(journal::hexagramTitle(m_services.names, entry->primaryCode)));
    if (!journal::isStill(*entry))
        texts.changedTitle =
            QCoreApplication::translate("CardText", "之卦 %1")
                .arg(text(journal::hexagramTitle(m_services.names, entry->changedCode)));
    texts.question = text(entry->question);
    texts.chartNames = m_services.names.chartNames;
    texts.when =
        text(entry->castAt.substr(0, 16)).replace(u'T', u' ') +
        (entry->lunarDate.empty()
             ? QString()
             : QCoreApplication::translate("CardText", "　农历%1").arg(text(entry->lunarDate)));
    // Made in memory and written as the exports are: never onto a FIFO or a
    // read-only file, never half.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const Result<journal::ReadingChart> chart =
        journal::readingChartOf(*entry, m_services.settings.chartSettings());
    if (!readingCard(*entry, texts, chart ? &*chart : nullptr).save(&buffer, "PNG")) {
        ui::MessageBoxes::current().warning(title(), tr("无法写入图片 %1").arg(file));
        return false;
    }
    const Result<void> written =
        journal::replaceFile(file.toStdString(), std::string_view(png.constData(), png.size()));
    if (!written) {
        ui::MessageBoxes::current().warning(title(), text(written.error()));
        return false;
    }
    report(tr("已存为图片 %1").arg(file), false);
    return true;
}

void JournalWindow::askExport(bool selectedOnly)
{
    QString filter;
    const journal::ExportFormat& first = journal::firstOfferedFormat();
    QString file = QFileDialog::getSaveFileName(
        this, selectedOnly ? tr("导出所选") : tr("导出全部"),
        tr("占卜记录") + text(std::string(first.extension)), exportFilters(), &filter);
    if (file.isEmpty())
        return;
    // A name without an extension takes the one of the chosen filter.
    if (!journal::exportFormatOf(file.toStdString()))
        file += filter.section(u'*', 1).section(u')', 0, 0);
    exportTo(file, selectedOnly);
}

void JournalWindow::askImport()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("导入占卜记录"), QString(), u"JSON (*.json)"_s);
    if (!file.isEmpty())
        importFrom(file);
}

void JournalWindow::askCard()
{
    if (!currentEntry())
        return;
    const QString file = QFileDialog::getSaveFileName(this, tr("存为图片"),
                                                      tr("占卜记录") + u".png"_s, u"PNG (*.png)"_s);
    if (!file.isEmpty())
        saveCard(file.endsWith(u".png"_s, Qt::CaseInsensitive) ? file : file + u".png"_s);
}

void JournalWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::journal_window

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cast_window/CastWindow.h"

#include "calendar/CalendarMoment.h"
#include "casting/CastAtMoment.h"
#include "casting/LunarCalendar.h"
#include "chart_view/ChartPage.h"
#include "chart_view/MomentEdit.h"
#include "database/HexagramLibrary.h"
#include "database/ShownNames.h"
#include "journal/CastRecord.h"
#include "journal/Journal.h"
#include "journal/ReadingChart.h"
#include "model/CastLines.h"
#include "reading/ReadingPresentation.h"
#include "settings/UserSettings.h"
#include "ui/ReadableColours.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora::cast_window {

namespace {

using casting::CastForm;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString escaped(const std::string& utf8)
{
    return text(utf8).toHtmlEscaped();
}

// The words of a reading, which follow the reader's script too.
QString reading(const char* source)
{
    return QCoreApplication::translate("ReadingText", source);
}

// The places of the lines, bottom first.
constexpr const char* kPlaces[] = {
    QT_TRANSLATE_NOOP("ReadingText", "初爻"), QT_TRANSLATE_NOOP("ReadingText", "二爻"),
    QT_TRANSLATE_NOOP("ReadingText", "三爻"), QT_TRANSLATE_NOOP("ReadingText", "四爻"),
    QT_TRANSLATE_NOOP("ReadingText", "五爻"), QT_TRANSLATE_NOOP("ReadingText", "上爻"),
};

// One row of the lines as they come: name, picture, value and tosses.
QString lineRow(int position, const model::CastLine* line, const QString& muted)
{
    if (!line)
        return u"<tr><td>%1</td><td style='color:%2'>　……</td></tr>"_s.arg(
            reading(kPlaces[position - 1]), muted);
    const bool yang = model::isYangValue(line->value);
    QString tosses;
    for (const int toss : line->tosses)
        tosses += (tosses.isEmpty() ? u""_s : u" "_s) + QString::number(toss);
    return u"<tr><td>%1</td><td><b>%2</b></td><td>%3 %4</td><td style='color:%6'>%5</td></tr>"_s
        .arg(text(model::lineName(position, yang)), yang ? u"━━━━━━"_s : u"━━　━━"_s,
             QString::number(line->value), text(std::string(model::lineValueName(line->value))),
             tosses.isEmpty() ? QString()
                              : reading(QT_TRANSLATE_NOOP("ReadingText", "（%1）")).arg(tosses),
             muted);
}

QString presentationHtml(const reading::ReadingPresentation& presentation,
                         const std::string& lunarDate, const std::string& working)
{
    const QString heading =
        presentation.changedTitle.empty()
            ? reading(QT_TRANSLATE_NOOP("ReadingText", "本卦 %1（静卦）"))
                  .arg(escaped(presentation.primaryTitle))
            : reading(QT_TRANSLATE_NOOP("ReadingText", "本卦 %1 → 之卦 %2"))
                  .arg(escaped(presentation.primaryTitle), escaped(presentation.changedTitle));
    QString html = u"<h3>%1</h3>"_s.arg(heading);
    if (!lunarDate.empty())
        html += u"<p>%1</p>"_s.arg(reading(QT_TRANSLATE_NOOP("ReadingText", "农历：%1"))
                                       .arg(escaped(casting::shownLunarDateText(lunarDate))));
    if (!working.empty())
        html += u"<p>%1</p>"_s.arg(
            reading(QT_TRANSLATE_NOOP("ReadingText", "起卦：%1")).arg(escaped(working)));
    html += u"<p>%1</p><p><i>%2</i></p>"_s.arg(reading(QT_TRANSLATE_NOOP("ReadingText", "动爻：%1"))
                                                   .arg(escaped(presentation.movingLines)),
                                               escaped(presentation.rule));
    for (const reading::PresentedText& read : presentation.texts) {
        // Legge's English stands under the Chinese it renders.
        html += u"<p><b>%1</b>%2<br>%3</p>"_s.arg(
            escaped(read.title),
            read.governs && presentation.texts.size() > 1
                ? reading(QT_TRANSLATE_NOOP("ReadingText", "（为主）"))
                : QString(),
            escaped(read.text).replace(u'\n', u"<br>"_s));
    }
    return html;
}

} // namespace

CastWindow::CastWindow(CastServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(std::move(services))
{
    setObjectName(u"castWindow"_s);
    auto* outer = new QVBoxLayout(this);
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    outer->addWidget(m_splitter, 1);

    // The cast on the left, its reading and chart on the right.
    auto* castSide = new QWidget;
    auto* layout = new QVBoxLayout(castSide);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    // A label above its field where the side is too narrow for both.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_question = new QLineEdit;
    m_question->setObjectName(u"questionEdit"_s);
    // A line edit cuts at 32,767 characters by default; the question is kept
    // whole, and one longer than a reading keeps is refused when saved.
    m_question->setMaxLength(std::numeric_limits<int>::max());
    m_questionLabel = new QLabel;
    form->addRow(m_questionLabel, m_question);
    m_method = new QComboBox;
    m_method->setObjectName(u"methodBox"_s);
    // The item's value is the method's place in the table.
    const std::span<const casting::CastingMethod> methods = casting::castingMethods();
    for (std::size_t i = 0; i < methods.size(); ++i)
        m_method->addItem(QString(), static_cast<int>(i));
    m_methodLabel = new QLabel;
    form->addRow(m_methodLabel, m_method);
    m_methodNote = new QLabel;
    m_methodNote->setObjectName(u"methodNote"_s);
    m_methodNote->setWordWrap(true);
    m_methodNote->setForegroundRole(QPalette::PlaceholderText);
    form->addRow(QString(), m_methodNote);
    auto* moment = new QHBoxLayout;
    m_momentCheck = new QCheckBox;
    m_momentCheck->setObjectName(u"momentCheck"_s);
    m_momentEdit = new chart_view::MomentEdit(m_services.timeZone);
    m_momentEdit->setObjectName(u"momentEdit"_s);
    m_momentEdit->setEnabled(false);
    m_momentEdit->setMoment(m_services.now());
    moment->addWidget(m_momentCheck);
    moment->addWidget(m_momentEdit, 1);
    m_momentLabel = new QLabel;
    form->addRow(m_momentLabel, moment);
    layout->addLayout(form);
    m_momentHint = new QLabel;
    m_momentHint->setObjectName(u"momentHint"_s);
    m_momentHint->setWordWrap(true);
    layout->addWidget(m_momentHint);

    // One page per form, in the order of CastForm.
    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"methodPages"_s);
    m_pages->addWidget(makeRandomPage());
    m_pages->addWidget(makeTimePage());
    m_pages->addWidget(makeNumbersPage());
    m_pages->addWidget(makeHandPage());
    layout->addWidget(m_pages);
    m_reason = new QLabel;
    m_reason->setObjectName(u"reasonLabel"_s);
    m_reason->setWordWrap(true);
    m_reason->setStyleSheet(ui::faultStyleSheet(palette().color(QPalette::Window)));
    layout->addWidget(m_reason);

    m_linesView = new QLabel;
    m_linesView->setObjectName(u"linesView"_s);
    m_linesView->setTextFormat(Qt::RichText);
    layout->addWidget(m_linesView);
    layout->addStretch(1);
    // Either side scrolls rather than make the window taller than the screen
    // (a large font on a small one).
    m_castScroll = new QScrollArea;
    m_castScroll->setWidgetResizable(true);
    m_castScroll->setFrameShape(QFrame::NoFrame);
    m_castScroll->setFocusPolicy(Qt::NoFocus);
    m_castScroll->setWidget(castSide);
    m_splitter->addWidget(m_castScroll);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(u"resultTabs"_s);
    m_result = new QTextBrowser;
    m_result->setObjectName(u"resultView"_s);
    m_tabs->addTab(m_result, QString());
    m_chartPage = new chart_view::ChartPage(m_services.timeZone);
    m_chartPage->setFaultStyleSheet(ui::faultStyleSheet(palette().color(QPalette::Window)));
    m_chartPage->setConventions(m_services.settings.chartSettings());
    auto* chartScroll = new QScrollArea;
    chartScroll->setWidgetResizable(true);
    chartScroll->setFrameShape(QFrame::NoFrame);
    chartScroll->setFocusPolicy(Qt::NoFocus);
    chartScroll->setWidget(m_chartPage);
    m_tabs->addTab(chartScroll, QString());
    m_splitter->addWidget(m_tabs);
    m_splitter->setStretchFactor(1, 1);

    auto* bottom = new QHBoxLayout;
    m_status = new QLabel;
    m_status->setObjectName(u"statusLabel"_s);
    m_status->setWordWrap(true);
    bottom->addWidget(m_status, 1);
    m_newCast = new QPushButton;
    m_newCast->setObjectName(u"newCastButton"_s);
    bottom->addWidget(m_newCast);
    outer->addLayout(bottom);

    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { startOver(); });
    connect(m_newCast, &QPushButton::clicked, this, [this] { startOver(); });
    connect(m_momentCheck, &QCheckBox::toggled, this, [this](bool own) {
        m_momentEdit->setEnabled(own && !m_finished);
        showTimeNow();
        checkForms();
    });
    connect(m_momentEdit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        showTimeNow();
        checkForms();
    });
    connect(m_chartPage, &chart_view::ChartPage::momentGiven, this,
            [this](qint64 given) { giveMoment(given); });
    connect(m_chartPage, &chart_view::ChartPage::conventionsChanged, this, [this] {
        const chart::ChartSettings chosen = m_chartPage->conventions();
        m_services.settings.setDayBoundary(chosen.dayBoundary);
        m_services.settings.setChangedKinship(chosen.changedKinship);
    });
    connect(&m_services.settings, &settings::UserSettings::changed, this,
            [this](const QString& key) { settingChanged(key); });
    startOver();
    ui::followInterface(*this, [this] { showInterfaceTexts(); });
    // English takes more room than the designs' Chinese: the chart's side as
    // wide as its table, and the cast's as its words (once shown, below).
    const bool english = ui::interfaceChoices().english();
    m_splitter->setSizes({300, english ? 900 : 560});
    resize(english ? 1220 : 860, 640);
}

void CastWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_widenedOnce)
        return;
    m_widenedOnce = true;
    // Words longer than the designs' (English) would make the cast's side
    // scroll sideways: once laid out, it takes the room they need from the
    // reading's side.
    QTimer::singleShot(0, this, [this] {
        const int missing = m_castScroll->horizontalScrollBar()->maximum();
        if (missing <= 0)
            return;
        QList<int> sizes = m_splitter->sizes();
        sizes[0] += missing;
        sizes[1] -= missing;
        m_splitter->setSizes(sizes);
    });
}

void CastWindow::showInterfaceTexts()
{
    setWindowTitle(tr("起卦"));
    m_question->setPlaceholderText(tr("所问之事（可不填）"));
    m_question->setAccessibleName(tr("所问"));
    m_lower->setAccessibleName(tr("下卦之数"));
    m_hand->setAccessibleName(tr("六爻之数"));
    m_upper->setAccessibleName(tr("上卦之数"));
    m_method->setAccessibleName(tr("起卦法"));
    m_method->view()->setAccessibleName(tr("起卦法"));
    m_linesView->setAccessibleName(tr("六爻"));
    m_result->setAccessibleName(tr("卦之解读"));
    m_questionLabel->setText(tr("所问："));
    m_methodLabel->setText(tr("起卦法："));
    const std::span<const casting::CastingMethod> methods = casting::castingMethods();
    for (int i = 0; i < m_method->count(); ++i)
        m_method->setItemText(i, text(casting::nameOf(methods[std::size_t(i)])));
    m_newCast->setText(tr("重新起卦"));
    m_nextLine->setText(tr("起一爻"));
    m_allLines->setText(tr("六爻齐起"));
    m_timeCast->setText(tr("以此时起卦"));
    m_numbersCast->setText(tr("起卦"));
    m_upperLabel->setText(tr("上卦之数"));
    m_lowerLabel->setText(tr("下卦之数"));
    m_hand->setPlaceholderText(tr("六爻之数，自初爻起，如 789968"));
    m_handCast->setText(tr("起卦"));
    m_handLabel->setText(tr("六爻之数"));
    m_momentLabel->setText(tr("起卦时间："));
    m_momentCheck->setText(tr("另定时间"));
    m_momentEdit->setAccessibleName(tr("起卦时间"));
    m_numbersRuleLabel->setText(tr("动爻"));
    m_numbersRule->setAccessibleName(tr("动爻"));
    m_numbersRule->view()->setAccessibleName(tr("动爻"));
    for (int i = 0; i < m_numbersRule->count(); ++i)
        m_numbersRule->setItemText(
            i,
            QCoreApplication::translate(
                "PlumBlossom", casting::numbersMovingLineName(
                                   casting::NumbersMovingLine(m_numbersRule->itemData(i).toInt()))
                                   .data()));
    m_tabs->setTabText(0, tr("卦辞"));
    m_tabs->setTabText(1, tr("排盘"));
    m_chartPage->showInterfaceTexts();
    showMomentHint();
    showTimeNow();
    showLines();
    checkForms();
    showChart();
    if (m_finished) {
        showNote();
        showReading();
    } else {
        m_method->setToolTip(tr("选定起卦法后起卦；可随时更换。"));
    }
}

CastWindow::~CastWindow() = default;

QWidget* CastWindow::makeRandomPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    m_nextLine = new QPushButton;
    m_nextLine->setObjectName(u"nextLineButton"_s);
    m_allLines = new QPushButton;
    m_allLines->setObjectName(u"allLinesButton"_s);
    row->addWidget(m_nextLine);
    row->addWidget(m_allLines);
    connect(m_nextLine, &QPushButton::clicked, this, [this] { castNextLine(); });
    connect(m_allLines, &QPushButton::clicked, this, [this] { castAllLines(); });
    return page;
}

QWidget* CastWindow::makeTimePage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    m_timeNow = new QLabel;
    m_timeNow->setObjectName(u"lunarLabel"_s);
    m_timeNow->setWordWrap(true);
    m_timeCast = new QPushButton;
    m_timeCast->setObjectName(u"timeCastButton"_s);
    row->addWidget(m_timeNow, 1);
    row->addWidget(m_timeCast);
    connect(m_timeCast, &QPushButton::clicked, this, [this] { castByTime(); });
    return page;
}

QWidget* CastWindow::makeNumbersPage()
{
    // In rows of their own, so that the side stays narrow in any language.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    m_upper = new QLineEdit;
    m_upper->setObjectName(u"upperEdit"_s);
    m_lower = new QLineEdit;
    m_lower->setObjectName(u"lowerEdit"_s);
    m_numbersCast = new QPushButton;
    m_numbersCast->setObjectName(u"numbersCastButton"_s);
    m_upperLabel = new QLabel;
    m_lowerLabel = new QLabel;
    grid->addWidget(m_upperLabel, 0, 0);
    grid->addWidget(m_upper, 0, 1);
    grid->addWidget(m_lowerLabel, 1, 0);
    grid->addWidget(m_lower, 1, 1);
    grid->addWidget(m_numbersCast, 1, 2);
    // Both rules of the books for the moving line, kept in the settings; the
    // rules' names are the chart's own words.
    m_numbersRule = new QComboBox;
    m_numbersRule->setObjectName(u"numbersRuleBox"_s);
    for (const casting::NumbersMovingLine choice :
         {casting::NumbersMovingLine::Sum, casting::NumbersMovingLine::SumAndHour})
        m_numbersRule->addItem({}, int(choice));
    m_numbersRule->setCurrentIndex(
        m_numbersRule->findData(int(m_services.settings.numbersMovingLine())));
    m_numbersRuleLabel = new QLabel;
    m_numbersRuleLabel->setBuddy(m_numbersRule);
    grid->addWidget(m_numbersRuleLabel, 2, 0);
    grid->addWidget(m_numbersRule, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(m_numbersRule, &QComboBox::currentIndexChanged, this, [this] {
        m_services.settings.setNumbersMovingLine(
            static_cast<casting::NumbersMovingLine>(m_numbersRule->currentData().toInt()));
    });
    for (QLineEdit* edit : {m_upper, m_lower}) {
        connect(edit, &QLineEdit::textChanged, this, [this] { checkForms(); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { castByNumbers(); });
    }
    connect(m_numbersCast, &QPushButton::clicked, this, [this] { castByNumbers(); });
    return page;
}

QWidget* CastWindow::makeHandPage()
{
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    m_hand = new QLineEdit;
    m_hand->setObjectName(u"handEdit"_s);
    m_handCast = new QPushButton;
    m_handCast->setObjectName(u"handCastButton"_s);
    m_handLabel = new QLabel;
    m_handLabel->setBuddy(m_hand);
    rows->addWidget(m_handLabel);
    row->addWidget(m_hand, 1);
    row->addWidget(m_handCast);
    rows->addLayout(row);
    connect(m_hand, &QLineEdit::textChanged, this, [this] { checkForms(); });
    connect(m_hand, &QLineEdit::returnPressed, this, [this] { castByHand(); });
    connect(m_handCast, &QPushButton::clicked, this, [this] { castByHand(); });
    return page;
}

const casting::CastingMethod& CastWindow::method() const
{
    return casting::castingMethods()[static_cast<std::size_t>(m_method->currentData().toInt())];
}

void CastWindow::selectMethod(const casting::CastingMethod& chosen)
{
    m_method->setCurrentIndex(
        m_method->findData(static_cast<int>(&chosen - casting::castingMethods().data())));
}

void CastWindow::startOver()
{
    m_lines.clear();
    m_finished = false;
    m_readingText.clear();
    m_saveProblem.clear();
    m_savedId = 0;
    m_moment.reset();
    m_momentProblem.reset();
    m_cast = {};
    m_pages->setCurrentIndex(static_cast<int>(method().form));
    m_nextLine->setEnabled(true);
    m_allLines->setEnabled(true);
    m_timeCast->setEnabled(true);
    m_momentCheck->setEnabled(true);
    m_momentEdit->setEnabled(m_momentCheck->isChecked());
    m_result->clear();
    m_status->clear();
    m_methodNote->hide();
    m_method->setToolTip(tr("选定起卦法后起卦；可随时更换。"));
    showMomentHint();
    showTimeNow();
    showLines();
    checkForms();
    showChart();
}

void CastWindow::showMomentHint()
{
    m_momentHint->setText(
        method().form == CastForm::HandValues
            ? tr("手动之卦宜给出起卦之时：勾选「另定时间」，或起卦后在「排盘」页补上。")
            : tr("此刻起卦；勾选「另定时间」可定任一日时（补记旧卦、梅花以某时起卦）。"));
}

Result<std::int64_t> CastWindow::castMoment() const
{
    if (m_momentCheck->isChecked())
        return m_momentEdit->moment();
    return m_services.now();
}

void CastWindow::castNextLine()
{
    const Result<std::int64_t> moment = castMoment();
    if (m_finished || m_lines.size() >= 6 || !moment)
        return;
    m_lines.push_back(method().castLine(m_services.random));
    // The moment's field is the cast's once its first line is there.
    m_momentCheck->setEnabled(false);
    m_momentEdit->setEnabled(false);
    showLines();
    if (m_lines.size() == 6) {
        model::CastLines lines;
        std::copy(m_lines.begin(), m_lines.end(), lines.begin());
        finish(lines, {}, *moment, std::nullopt);
    }
}

void CastWindow::castAllLines()
{
    while (!m_finished && m_lines.size() < 6 && castMoment())
        castNextLine();
}

void CastWindow::castByTime()
{
    castFrom({});
}

void CastWindow::castByNumbers()
{
    const Result<std::int64_t> upper = casting::checkCastNumber(m_upper->text().toStdString());
    const Result<std::int64_t> lower = casting::checkCastNumber(m_lower->text().toStdString());
    if (!upper || !lower)
        return;
    casting::CastInput input;
    input.upper = *upper;
    input.lower = *lower;
    castFrom(input);
}

void CastWindow::castByHand()
{
    const Result<model::CastLines> lines = casting::checkHandValues(m_hand->text().toStdString());
    if (!lines)
        return;
    casting::CastInput input;
    input.hand = *lines;
    castFrom(input);
}

void CastWindow::castFrom(const casting::CastInput& input)
{
    const Result<std::int64_t> moment = castMoment();
    if (m_finished || !moment)
        return;
    const casting::CastConventions conventions{m_services.settings.dayBoundary(),
                                               m_services.settings.numbersMovingLine()};
    const Result<casting::CastOutcome> outcome =
        casting::castAt(method(), input, *moment, conventions, m_services.random);
    if (!outcome) {
        m_reason->setText(text(outcome.error()));
        m_reason->show();
        return;
    }
    // A cast by hand was made elsewhere: without a given time it has none.
    const bool timeless = method().form == CastForm::HandValues && !m_momentCheck->isChecked();
    finish(outcome->lines, outcome->lunarDate, timeless ? std::nullopt : std::optional(*moment),
           outcome->working);
}

// The forms refuse what cannot be cast and say why, as the user types.
void CastWindow::checkForms()
{
    QString reason;
    const Result<std::int64_t> moment = castMoment();
    const bool momentFits = moment.ok() && !m_finished;
    if (!moment)
        reason = tr("起卦时间：%1").arg(text(moment.error()));
    if (method().form == CastForm::Numbers) {
        const auto upper = casting::checkCastNumber(m_upper->text().toStdString());
        const auto lower = casting::checkCastNumber(m_lower->text().toStdString());
        // A form the reader has not typed in yet is not wrong yet.
        const bool typed = !m_upper->text().isEmpty() || !m_lower->text().isEmpty();
        if (reason.isEmpty() && !upper && typed)
            reason = tr("上卦之数：%1").arg(text(upper.error()));
        else if (reason.isEmpty() && !lower && typed)
            reason = tr("下卦之数：%1").arg(text(lower.error()));
        m_numbersCast->setEnabled(momentFits && upper && lower);
    } else if (method().form == CastForm::HandValues) {
        const auto lines = casting::checkHandValues(m_hand->text().toStdString());
        if (reason.isEmpty() && !lines && !m_hand->text().isEmpty())
            reason = text(lines.error());
        m_handCast->setEnabled(momentFits && lines.ok());
    } else if (method().form == CastForm::Moment) {
        const bool inRange =
            moment && casting::lunarDateAt(*moment, m_services.settings.dayBoundary()).cyclicYear;
        if (reason.isEmpty() && moment && !inRange)
            reason = tr("所定之时不在 1901 至 2100 年之间，无从起卦");
        m_timeCast->setEnabled(momentFits && inRange);
    } else {
        m_nextLine->setEnabled(momentFits && m_lines.size() < 6);
        m_allLines->setEnabled(momentFits && m_lines.size() < 6);
    }
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
}

void CastWindow::cast(const casting::CastRequest& request, const QString& question,
                      std::optional<std::int64_t> moment)
{
    m_question->setText(question);
    selectMethod(*request.method);
    m_momentCheck->setChecked(moment.has_value());
    if (moment)
        m_momentEdit->setMoment(*moment);
    startOver();
    switch (request.method->form) {
    case CastForm::RandomLines:
        castAllLines();
        break;
    case CastForm::Moment:
        castByTime();
        break;
    case CastForm::Numbers:
        m_upper->setText(QString::number(request.input.upper));
        m_lower->setText(QString::number(request.input.lower));
        castByNumbers();
        break;
    case CastForm::HandValues:
        m_hand->setText(text(model::valuesTextOf(request.input.hand)));
        castByHand();
        break;
    }
}

void CastWindow::finish(const model::CastLines& lines, const std::string& lunarDate,
                        std::optional<std::int64_t> moment,
                        std::optional<casting::PlumBlossomWorking> working)
{
    m_finished = true;
    m_moment = moment;
    m_lines.assign(lines.begin(), lines.end());
    m_nextLine->setEnabled(false);
    m_allLines->setEnabled(false);
    m_timeCast->setEnabled(false);
    m_momentCheck->setEnabled(false);
    m_momentEdit->setEnabled(false);
    checkForms();
    showLines();

    journal::JournalEntry entry =
        journal::journalEntryOf(method(), lines, m_question->text().toStdString(), m_services.now(),
                                m_services.timeZone, lunarDate, moment);
    const Result<void> saved = m_services.journal.save(entry);
    m_saveProblem = saved.ok() ? std::string() : saved.error();
    m_savedId = saved.ok() ? entry.id : 0;
    m_cast = {lines, lunarDate, working};
    showNote();
    showReading();
    showChart();
    emit readingFinished(model::primaryCodeOf(lines), model::movingLinesOf(lines));
    if (saved)
        emit readingSaved();
}

void CastWindow::showNote()
{
    const bool saved = m_saveProblem.empty();
    // The method stays free: another one starts a new cast, this one is kept.
    m_methodNote->setText(saved ? tr("此卦已起成，存入占卜记录；另选起卦法即重新起卦。")
                                : tr("此卦已起成；另选起卦法即重新起卦。"));
    m_methodNote->show();
    m_method->setToolTip(m_methodNote->text());
    const QString fault = ui::faultStyleSheet(palette().color(QPalette::Window));
    if (m_momentProblem) {
        // The moment given later is the news.
        m_status->setStyleSheet(m_momentProblem->empty() ? QString() : fault);
        m_status->setText(m_momentProblem->empty()
                              ? tr("起卦时间已存入占卜记录。")
                              : tr("起卦时间未能存入占卜记录：%1").arg(text(*m_momentProblem)));
    } else if (saved) {
        m_status->setStyleSheet(QString());
        m_status->setText(tr("已存入占卜记录。"));
    } else {
        m_status->setStyleSheet(fault);
        m_status->setText(tr("这一卦未能存入占卜记录：%1").arg(text(m_saveProblem)));
    }
}

void CastWindow::showReading()
{
    const ReaderChoices& choices = ui::interfaceChoices();
    const reading::ReadingPresentation presentation =
        reading::presentReading(m_cast.lines, m_services.library, choices);
    const std::string working =
        m_cast.working ? casting::plumBlossomWorkingText(*m_cast.working) : std::string();
    m_result->setHtml(presentationHtml(presentation, m_cast.lunarDate, working));
    m_readingText = (m_cast.lunarDate.empty()
                         ? std::string()
                         : reading(QT_TRANSLATE_NOOP("ReadingText", "农历：%1"))
                                   .arg(text(casting::shownLunarDateText(m_cast.lunarDate)))
                                   .toStdString() +
                               "\n") +
                    (working.empty() ? std::string()
                                     : reading(QT_TRANSLATE_NOOP("ReadingText", "起卦：%1"))
                                               .arg(text(working))
                                               .toStdString() +
                                           "\n") +
                    reading::presentationText(presentation);
}

void CastWindow::showChart()
{
    if (!m_finished) {
        m_chartPage->showNothing(tr("起卦之后，在此排出这一卦的纳甲之盘。"));
        return;
    }
    if (!m_moment) {
        m_chartPage->askForMoment(tr("这一卦未记起卦时间。给出起卦的时间即可排盘："),
                                  m_services.now());
        return;
    }
    Result<journal::ReadingChart> reading = journal::readingChartOf(
        m_cast.lines, method().key, *m_moment, m_services.settings.chartSettings());
    if (!reading) {
        m_chartPage->askForMoment(text(reading.error()), m_services.now());
        return;
    }
    reading->working = m_cast.working;
    chart::HexagramNamer name;
    if (ui::interfaceChoices().english()) {
        name = [this](const model::HexagramCode& code) {
            const database::HexagramEntry* entry = m_services.library.entryByCode(code);
            return entry ? database::shownName(*entry, ui::interfaceChoices()) : code.text();
        };
    }
    m_chartPage->showChart(*reading, name);
}

void CastWindow::giveMoment(std::int64_t moment)
{
    m_moment = moment;
    showChart();
    if (m_savedId == 0)
        return;
    const Result<void> saved =
        m_services.journal.setMoment(m_savedId, moment, m_momentEdit->timeZone());
    m_momentProblem = saved ? std::string() : saved.error();
    showNote();
    if (saved)
        emit readingSaved();
}

void CastWindow::settingChanged(const QString& key)
{
    if (key.startsWith(u"chart/"_s)) {
        m_chartPage->setConventions(m_services.settings.chartSettings());
        showTimeNow();
        checkForms();
        showChart();
    } else if (key.startsWith(u"meihua/"_s)) {
        const int rule = int(m_services.settings.numbersMovingLine());
        if (m_numbersRule->currentData().toInt() != rule)
            m_numbersRule->setCurrentIndex(m_numbersRule->findData(rule));
    }
}

void CastWindow::showLines()
{
    // Values and tosses in a grey that reads on the window.
    const QString muted =
        ui::readableOn(QColor(0x66, 0x66, 0x66), palette().color(QPalette::Window)).name();
    QString rows;
    for (int position = 6; position >= 1; --position) {
        const auto index = static_cast<std::size_t>(position - 1);
        rows += lineRow(position, index < m_lines.size() ? &m_lines[index] : nullptr, muted);
    }
    m_linesView->setText(u"<table cellspacing='4'>"_s + rows + u"</table>"_s);
}

// The lunar date the time method would cast by: now, or the moment given.
void CastWindow::showTimeNow()
{
    const Result<std::int64_t> moment = castMoment();
    const casting::LunarDate lunar =
        casting::lunarDateAt(moment.valueOr(m_services.now()), m_services.settings.dayBoundary());
    const QString date = text(casting::shownLunarDateText(lunar));
    m_timeNow->setText(m_momentCheck->isChecked() ? tr("所定之时：农历%1").arg(date)
                                                  : tr("此时：农历%1").arg(date));
}

void CastWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::cast_window

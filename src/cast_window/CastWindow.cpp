// SPDX-License-Identifier: GPL-3.0-or-later
#include "cast_window/CastWindow.h"

#include "casting/LunarCalendar.h"
#include "journal/CastRecord.h"
#include "journal/Journal.h"
#include "model/CastLines.h"
#include "reading/ReadingPresentation.h"
#include "ui/ReadableColours.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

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
                         const std::string& lunarDate)
{
    const QString heading =
        presentation.changedTitle.empty()
            ? reading(QT_TRANSLATE_NOOP("ReadingText", "本卦 %1（静卦）"))
                  .arg(escaped(presentation.primaryTitle))
            : reading(QT_TRANSLATE_NOOP("ReadingText", "本卦 %1 → 之卦 %2"))
                  .arg(escaped(presentation.primaryTitle), escaped(presentation.changedTitle));
    QString html = u"<h3>%1</h3>"_s.arg(heading);
    if (!lunarDate.empty())
        html += u"<p>%1</p>"_s.arg(
            reading(QT_TRANSLATE_NOOP("ReadingText", "农历：%1")).arg(escaped(lunarDate)));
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
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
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
    layout->addLayout(form);

    // One page per form, in the order of CastForm.
    m_pages = new QStackedWidget;
    m_pages->addWidget(makeRandomPage());
    m_pages->addWidget(makeTimePage());
    m_pages->addWidget(makeNumbersPage());
    m_pages->addWidget(makeHandPage());
    layout->addWidget(m_pages);
    m_reason = new QLabel;
    m_reason->setObjectName(u"reasonLabel"_s);
    m_reason->setStyleSheet(ui::faultStyleSheet(palette().color(QPalette::Window)));
    layout->addWidget(m_reason);

    m_linesView = new QLabel;
    m_linesView->setObjectName(u"linesView"_s);
    m_linesView->setTextFormat(Qt::RichText);
    layout->addWidget(m_linesView);
    m_result = new QTextBrowser;
    m_result->setObjectName(u"resultView"_s);
    layout->addWidget(m_result, 1);

    auto* bottom = new QHBoxLayout;
    m_status = new QLabel;
    m_status->setObjectName(u"statusLabel"_s);
    m_status->setWordWrap(true);
    bottom->addWidget(m_status, 1);
    m_newCast = new QPushButton;
    m_newCast->setObjectName(u"newCastButton"_s);
    bottom->addWidget(m_newCast);
    layout->addLayout(bottom);

    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { startOver(); });
    connect(m_newCast, &QPushButton::clicked, this, [this] { startOver(); });
    resize(520, 680);
    startOver();
    ui::followInterface(*this, [this] { showInterfaceTexts(); });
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
    showTimeNow();
    showLines();
    checkForms();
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
    m_timeCast = new QPushButton;
    m_timeCast->setObjectName(u"timeCastButton"_s);
    row->addWidget(m_timeNow, 1);
    row->addWidget(m_timeCast);
    connect(m_timeCast, &QPushButton::clicked, this, [this] { castByTime(); });
    return page;
}

QWidget* CastWindow::makeNumbersPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    m_upper = new QLineEdit;
    m_upper->setObjectName(u"upperEdit"_s);
    m_lower = new QLineEdit;
    m_lower->setObjectName(u"lowerEdit"_s);
    m_numbersCast = new QPushButton;
    m_numbersCast->setObjectName(u"numbersCastButton"_s);
    m_upperLabel = new QLabel;
    m_lowerLabel = new QLabel;
    row->addWidget(m_upperLabel);
    row->addWidget(m_upper);
    row->addWidget(m_lowerLabel);
    row->addWidget(m_lower);
    row->addWidget(m_numbersCast);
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
    auto* row = new QHBoxLayout(page);
    m_hand = new QLineEdit;
    m_hand->setObjectName(u"handEdit"_s);
    m_handCast = new QPushButton;
    m_handCast->setObjectName(u"handCastButton"_s);
    m_handLabel = new QLabel;
    row->addWidget(m_handLabel);
    row->addWidget(m_hand, 1);
    row->addWidget(m_handCast);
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
    m_pages->setCurrentIndex(static_cast<int>(method().form));
    m_nextLine->setEnabled(true);
    m_allLines->setEnabled(true);
    m_timeCast->setEnabled(true);
    m_result->clear();
    m_status->clear();
    m_methodNote->hide();
    m_method->setToolTip(tr("选定起卦法后起卦；可随时更换。"));
    showTimeNow();
    showLines();
    checkForms();
}

void CastWindow::castNextLine()
{
    if (m_finished || m_lines.size() >= 6)
        return;
    m_lines.push_back(method().castLine(m_services.random));
    showLines();
    if (m_lines.size() == 6) {
        model::CastLines lines;
        std::copy(m_lines.begin(), m_lines.end(), lines.begin());
        finish(lines, {}, m_services.now());
    }
}

void CastWindow::castAllLines()
{
    while (!m_finished && m_lines.size() < 6)
        castNextLine();
}

void CastWindow::castByTime()
{
    if (m_finished)
        return;
    const std::int64_t now = m_services.now();
    casting::CastInput input;
    input.lunarDate = casting::lunarDateAt(now);
    finish(casting::castLinesOf(method(), input), casting::lunarDateText(input.lunarDate), now);
}

void CastWindow::castByNumbers()
{
    const Result<std::int64_t> upper = casting::checkCastNumber(m_upper->text().toStdString());
    const Result<std::int64_t> lower = casting::checkCastNumber(m_lower->text().toStdString());
    if (m_finished || !upper || !lower)
        return;
    casting::CastInput input;
    input.upper = *upper;
    input.lower = *lower;
    finish(casting::castLinesOf(method(), input), {}, m_services.now());
}

void CastWindow::castByHand()
{
    const Result<model::CastLines> lines = casting::checkHandValues(m_hand->text().toStdString());
    if (m_finished || !lines)
        return;
    casting::CastInput input;
    input.hand = *lines;
    finish(casting::castLinesOf(method(), input), {}, m_services.now());
}

// The forms refuse what cannot be cast and say why, as the user types.
void CastWindow::checkForms()
{
    QString reason;
    if (method().form == CastForm::Numbers) {
        const auto upper = casting::checkCastNumber(m_upper->text().toStdString());
        const auto lower = casting::checkCastNumber(m_lower->text().toStdString());
        // A form the reader has not typed in yet is not wrong yet.
        const bool typed = !m_upper->text().isEmpty() || !m_lower->text().isEmpty();
        if (!upper && typed)
            reason = tr("上卦之数：%1").arg(text(upper.error()));
        else if (!lower && typed)
            reason = tr("下卦之数：%1").arg(text(lower.error()));
        m_numbersCast->setEnabled(!m_finished && upper && lower);
    } else if (method().form == CastForm::HandValues) {
        const auto lines = casting::checkHandValues(m_hand->text().toStdString());
        if (!lines && !m_hand->text().isEmpty())
            reason = text(lines.error());
        m_handCast->setEnabled(!m_finished && lines.ok());
    }
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
}

void CastWindow::cast(const casting::CastRequest& request, const QString& question)
{
    m_question->setText(question);
    selectMethod(*request.method);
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
                        std::int64_t epochMs)
{
    m_finished = true;
    m_lines.assign(lines.begin(), lines.end());
    m_nextLine->setEnabled(false);
    m_allLines->setEnabled(false);
    m_timeCast->setEnabled(false);
    checkForms();
    showLines();

    // A cast by hand was made elsewhere: its moment is not the moment it is typed in.
    const std::optional<std::int64_t> moment =
        method().form == CastForm::HandValues ? std::nullopt : std::optional(epochMs);
    journal::JournalEntry entry =
        journal::journalEntryOf(method(), lines, m_question->text().toStdString(), epochMs,
                                m_services.timeZone, lunarDate, moment);
    const Result<void> saved = m_services.journal.save(entry);
    m_saveProblem = saved.ok() ? std::string() : saved.error();
    m_cast = {lines, lunarDate};
    showNote();
    showReading();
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
    if (saved) {
        m_status->setStyleSheet(QString());
        m_status->setText(tr("已存入占卜记录。"));
    } else {
        m_status->setStyleSheet(ui::faultStyleSheet(palette().color(QPalette::Window)));
        m_status->setText(tr("这一卦未能存入占卜记录：%1").arg(text(m_saveProblem)));
    }
}

void CastWindow::showReading()
{
    const ReaderChoices& choices = ui::interfaceChoices();
    const reading::ReadingPresentation presentation =
        reading::presentReading(m_cast.lines, m_services.library, choices);
    m_result->setHtml(presentationHtml(presentation, m_cast.lunarDate));
    m_readingText =
        (m_cast.lunarDate.empty() ? std::string()
                                  : reading(QT_TRANSLATE_NOOP("ReadingText", "农历：%1"))
                                            .arg(text(m_cast.lunarDate))
                                            .toStdString() +
                                        "\n") +
        reading::presentationText(presentation);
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

void CastWindow::showTimeNow()
{
    const casting::LunarDate lunar = casting::lunarDateAt(m_services.now());
    m_timeNow->setText(tr("此时：农历%1").arg(text(casting::lunarDateText(lunar))));
}

void CastWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::cast_window

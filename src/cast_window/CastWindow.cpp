// SPDX-License-Identifier: GPL-3.0-or-later
#include "cast_window/CastWindow.h"

#include "casting/LineCasting.h"
#include "casting/LunarCalendar.h"
#include "casting/PlumBlossom.h"
#include "journal/CastRecord.h"
#include "journal/Journal.h"
#include "model/CastLines.h"
#include "reading/ReadingPresentation.h"
#include "ui/WindowActions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace lumora::cast_window {

namespace {

using casting::Method;

constexpr Method kMethods[] = {Method::Coins, Method::Yarrow, Method::Time, Method::Numbers,
                               Method::Hand};

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString escaped(const std::string& utf8)
{
    return text(utf8).toHtmlEscaped();
}

// One row of the lines as they come: name, picture, value and tosses.
QString lineRow(int position, const casting::CastLine* line)
{
    if (!line)
        return u"<tr><td>%1</td><td style='color:#999'>　……</td></tr>"_s.arg(
            QString(u"初二三四五上"[position - 1]) + u"爻"_s);
    const bool yang = model::isYangValue(line->value);
    QString tosses;
    for (const int toss : line->tosses)
        tosses += (tosses.isEmpty() ? u""_s : u" "_s) + QString::number(toss);
    return u"<tr><td>%1</td><td><b>%2</b></td><td>%3 %4</td><td style='color:#666'>%5</td></tr>"_s
        .arg(text(model::lineName(position, yang)), yang ? u"━━━━━━"_s : u"━━　━━"_s,
             QString::number(line->value), text(std::string(model::lineValueName(line->value))),
             tosses.isEmpty() ? QString() : u"（%1）"_s.arg(tosses));
}

QString presentationHtml(const reading::ReadingPresentation& presentation,
                         const std::string& lunarDate)
{
    QString html = u"<h3>本卦 %1 → 之卦 %2</h3>"_s.arg(escaped(presentation.primaryTitle),
                                                       escaped(presentation.changedTitle));
    if (!lunarDate.empty())
        html += u"<p>农历：%1</p>"_s.arg(escaped(lunarDate));
    html += u"<p>动爻：%1</p><p><i>%2</i></p>"_s.arg(escaped(presentation.movingLines),
                                                     escaped(presentation.rule));
    for (const reading::PresentedText& read : presentation.texts) {
        html += u"<p><b>%1</b>%2<br>%3</p>"_s.arg(
            escaped(read.title),
            read.governs && presentation.texts.size() > 1 ? u"（为主）"_s : QString(),
            escaped(read.text));
    }
    return html;
}

} // namespace

CastWindow::CastWindow(CastServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(std::move(services))
{
    setObjectName(u"castWindow"_s);
    setWindowTitle(u"起卦"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_question = new QLineEdit;
    m_question->setObjectName(u"questionEdit"_s);
    m_question->setPlaceholderText(u"所问之事（可不填）"_s);
    form->addRow(u"所问："_s, m_question);
    m_method = new QComboBox;
    m_method->setObjectName(u"methodBox"_s);
    for (const Method each : kMethods)
        m_method->addItem(text(std::string(casting::methodName(each))), static_cast<int>(each));
    form->addRow(u"起卦法："_s, m_method);
    layout->addLayout(form);

    m_pages = new QStackedWidget;
    m_pages->addWidget(makeRandomPage());
    m_pages->addWidget(makeTimePage());
    m_pages->addWidget(makeNumbersPage());
    m_pages->addWidget(makeHandPage());
    layout->addWidget(m_pages);
    m_reason = new QLabel;
    m_reason->setObjectName(u"reasonLabel"_s);
    m_reason->setStyleSheet(u"color: #b00000"_s);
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
    m_newCast = new QPushButton(u"重新起卦"_s);
    m_newCast->setObjectName(u"newCastButton"_s);
    bottom->addWidget(m_newCast);
    layout->addLayout(bottom);

    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { startOver(); });
    connect(m_newCast, &QPushButton::clicked, this, [this] { startOver(); });
    resize(520, 680);
    startOver();
}

CastWindow::~CastWindow() = default;

QWidget* CastWindow::makeRandomPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    m_nextLine = new QPushButton(u"起一爻"_s);
    m_nextLine->setObjectName(u"nextLineButton"_s);
    m_allLines = new QPushButton(u"六爻齐起"_s);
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
    m_timeCast = new QPushButton(u"以此时起卦"_s);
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
    m_numbersCast = new QPushButton(u"起卦"_s);
    m_numbersCast->setObjectName(u"numbersCastButton"_s);
    row->addWidget(new QLabel(u"上卦之数"_s));
    row->addWidget(m_upper);
    row->addWidget(new QLabel(u"下卦之数"_s));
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
    m_hand->setPlaceholderText(u"六爻之数，自初爻起，如 789968"_s);
    m_handCast = new QPushButton(u"起卦"_s);
    m_handCast->setObjectName(u"handCastButton"_s);
    row->addWidget(new QLabel(u"六爻之数"_s));
    row->addWidget(m_hand, 1);
    row->addWidget(m_handCast);
    connect(m_hand, &QLineEdit::textChanged, this, [this] { checkForms(); });
    connect(m_hand, &QLineEdit::returnPressed, this, [this] { castByHand(); });
    connect(m_handCast, &QPushButton::clicked, this, [this] { castByHand(); });
    return page;
}

Method CastWindow::method() const
{
    return static_cast<Method>(m_method->currentData().toInt());
}

void CastWindow::selectMethod(Method chosen)
{
    m_method->setCurrentIndex(m_method->findData(static_cast<int>(chosen)));
}

void CastWindow::startOver()
{
    m_lines.clear();
    m_finished = false;
    m_readingText.clear();
    m_saveProblem.clear();
    const Method chosen = method();
    m_pages->setCurrentIndex(casting::isRandomMethod(chosen) ? 0
                             : chosen == Method::Time        ? 1
                             : chosen == Method::Numbers     ? 2
                                                             : 3);
    m_nextLine->setEnabled(true);
    m_allLines->setEnabled(true);
    m_timeCast->setEnabled(true);
    m_result->clear();
    m_status->clear();
    showTimeNow();
    showLines();
    checkForms();
}

void CastWindow::castNextLine()
{
    if (m_finished || m_lines.size() >= 6)
        return;
    m_lines.push_back(casting::castLine(method(), m_services.random));
    showLines();
    if (m_lines.size() == 6) {
        casting::CastLines lines;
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
    const casting::LunarDate lunar = casting::lunarDateAt(now);
    finish(casting::plumBlossomByTime(lunar), casting::lunarDateText(lunar), now);
}

void CastWindow::castByNumbers()
{
    const casting::Checked<std::int64_t> upper =
        casting::checkCastNumber(m_upper->text().toStdString());
    const casting::Checked<std::int64_t> lower =
        casting::checkCastNumber(m_lower->text().toStdString());
    if (m_finished || !upper.value || !lower.value)
        return;
    finish(casting::plumBlossomByNumbers(*upper.value, *lower.value), {}, m_services.now());
}

void CastWindow::castByHand()
{
    const casting::Checked<casting::CastLines> lines =
        casting::checkHandValues(m_hand->text().toStdString());
    if (m_finished || !lines.value)
        return;
    finish(*lines.value, {}, m_services.now());
}

// The forms refuse what cannot be cast and say why, as the user types.
void CastWindow::checkForms()
{
    QString reason;
    if (method() == Method::Numbers) {
        const auto upper = casting::checkCastNumber(m_upper->text().toStdString());
        const auto lower = casting::checkCastNumber(m_lower->text().toStdString());
        if (!upper.value)
            reason = u"上卦之数："_s + text(upper.reason);
        else if (!lower.value)
            reason = u"下卦之数："_s + text(lower.reason);
        m_numbersCast->setEnabled(!m_finished && upper.value && lower.value);
    } else if (method() == Method::Hand) {
        const auto lines = casting::checkHandValues(m_hand->text().toStdString());
        if (!lines.value)
            reason = text(lines.reason);
        m_handCast->setEnabled(!m_finished && lines.value.has_value());
    }
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
}

void CastWindow::cast(const casting::CastRequest& request, const QString& question)
{
    m_question->setText(question);
    selectMethod(request.method);
    startOver();
    switch (request.method) {
    case Method::Coins:
    case Method::Yarrow:
        castAllLines();
        break;
    case Method::Time:
        castByTime();
        break;
    case Method::Numbers:
        m_upper->setText(QString::number(request.upper));
        m_lower->setText(QString::number(request.lower));
        castByNumbers();
        break;
    case Method::Hand:
        m_hand->setText(text(model::valuesTextOf(request.handLines)));
        castByHand();
        break;
    }
}

void CastWindow::finish(const casting::CastLines& lines, const std::string& lunarDate,
                        std::int64_t epochMs)
{
    m_finished = true;
    m_lines.assign(lines.begin(), lines.end());
    m_nextLine->setEnabled(false);
    m_allLines->setEnabled(false);
    m_timeCast->setEnabled(false);
    checkForms();
    showLines();

    journal::JournalEntry entry = journal::journalEntryOf(
        method(), lines, m_question->text().toStdString(), epochMs, m_services.timeZone, lunarDate);
    const journal::Outcome saved = m_services.journal.save(entry);
    m_saveProblem = saved.message;
    if (saved.ok) {
        m_status->setStyleSheet(QString());
        m_status->setText(u"已存入占卜记录。"_s);
    } else {
        m_status->setStyleSheet(u"color: #b00000"_s);
        m_status->setText(u"这一卦未能存入占卜记录：%1"_s.arg(text(saved.message)));
    }
    const reading::ReadingPresentation presentation =
        reading::presentReading(lines, m_services.library);
    m_result->setHtml(presentationHtml(presentation, lunarDate));
    m_readingText = (lunarDate.empty() ? std::string() : "农历：" + lunarDate + "\n") +
                    reading::presentationText(presentation);

    emit readingFinished(model::primaryCodeOf(lines), model::movingLinesOf(lines));
    if (saved.ok)
        emit readingSaved();
}

void CastWindow::showLines()
{
    QString rows;
    for (int position = 6; position >= 1; --position) {
        const auto index = static_cast<std::size_t>(position - 1);
        rows += lineRow(position, index < m_lines.size() ? &m_lines[index] : nullptr);
    }
    m_linesView->setText(u"<table cellspacing='4'>"_s + rows + u"</table>"_s);
}

void CastWindow::showTimeNow()
{
    const casting::LunarDate lunar = casting::lunarDateAt(m_services.now());
    m_timeNow->setText(u"此时：农历"_s + text(casting::lunarDateText(lunar)));
}

void CastWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::cast_window

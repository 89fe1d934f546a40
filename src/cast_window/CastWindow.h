// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "casting/CastInput.h"
#include "casting/CastingMethod.h"
#include "casting/PlumBlossom.h"
#include "model/CastLines.h"
#include "model/HexagramCode.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;

namespace lumora::casting {
class RandomSource;
} // namespace lumora::casting
namespace lumora::chart_view {
class ChartPage;
class MomentEdit;
} // namespace lumora::chart_view
namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database
namespace lumora::journal {
class Journal;
} // namespace lumora::journal
namespace lumora::settings {
class UserSettings;
} // namespace lumora::settings

namespace lumora::cast_window {

// What the cast window works with; all outlive it.
struct CastServices
{
    const database::HexagramLibrary& library;
    journal::Journal& journal;
    casting::RandomSource& random;
    // Milliseconds since 1970 UTC, and the zone the moment is read in.
    std::function<std::int64_t()> now;
    std::string timeZone;
    // The conventions of the chart and of 梅花 by numbers.
    settings::UserSettings& settings;
};

// "起卦": the question, the method, the moment of the cast (now, or a date and
// hour the reader gives), the lines as they come (random methods from the
// bottom, one press per line or all at once), the forms for numbers and hand
// values, and two pages: the reading with the texts to read, and "排盘", the
// cast's chart at its moment (a cast by hand without a given time asks for
// one there). Every finished cast is saved to the journal at once; a journal
// that cannot take it is named in the window, and the reading is shown all
// the same.
class CastWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CastWindow(CastServices services, QWidget* parent = nullptr);
    ~CastWindow() override;

    // The request's method and values put into the form and cast, every line
    // at once, at the moment given (else now, and a cast by hand without one);
    // the command line casts this way.
    void cast(const casting::CastRequest& request, const QString& question,
              std::optional<std::int64_t> moment = std::nullopt);
    // The finished reading as plain text; empty before one is finished.
    const std::string& readingText() const { return m_readingText; }
    // Why the finished reading is not in the journal; empty when it is.
    const std::string& saveProblem() const { return m_saveProblem; }
    // The moment the finished reading is read at; nothing before it is given.
    const std::optional<std::int64_t>& readingMoment() const { return m_moment; }

    QLineEdit* questionEdit() const { return m_question; }
    QComboBox* methodBox() const { return m_method; }
    QCheckBox* momentCheck() const { return m_momentCheck; }
    chart_view::MomentEdit* momentEdit() const { return m_momentEdit; }
    QTabWidget* resultTabs() const { return m_tabs; }
    chart_view::ChartPage* chartPage() const { return m_chartPage; }

signals:
    // A cast is finished: its primary code and its moving lines (bottom first).
    void readingFinished(const model::HexagramCode& primaryCode, const model::MovingLines& marks);
    // The finished cast is in the journal (or its moment, given later, is).
    void readingSaved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeRandomPage();
    QWidget* makeTimePage();
    QWidget* makeNumbersPage();
    QWidget* makeHandPage();
    const casting::CastingMethod& method() const;
    void selectMethod(const casting::CastingMethod& method);
    void startOver();
    void castNextLine();
    void castAllLines();
    void castByTime();
    void castByNumbers();
    void castByHand();
    void castFrom(const casting::CastInput& input);
    void checkForms();
    // The moment a cast made now is read at: the one given, else now.
    Result<std::int64_t> castMoment() const;
    void finish(const model::CastLines& lines, const std::string& lunarDate,
                std::optional<std::int64_t> moment,
                std::optional<casting::PlumBlossomWorking> working);
    void showLines();
    void showTimeNow();
    void showChart();
    void showMomentHint();
    void giveMoment(std::int64_t moment);
    void settingChanged(const QString& key);
    // The labels, buttons and prompts in the interface's language; the note,
    // the status and the reading of a finished cast again.
    void showInterfaceTexts();
    void showNote();
    void showReading();

    CastServices m_services;
    std::vector<model::CastLine> m_lines;
    bool m_finished = false;
    std::string m_readingText;
    std::string m_saveProblem;
    std::int64_t m_savedId = 0; // 0: not in the journal
    std::optional<std::int64_t> m_moment;
    // Set after the moment was given on the 排盘 page: whether it was kept.
    std::optional<std::string> m_momentProblem;

    // The finished cast, shown again when the interface changes.
    struct FinishedCast
    {
        model::CastLines lines{};
        std::string lunarDate;
        std::optional<casting::PlumBlossomWorking> working;
    };
    FinishedCast m_cast;
    QLineEdit* m_question = nullptr;
    QLabel* m_questionLabel = nullptr;
    QLabel* m_methodLabel = nullptr;
    QLabel* m_upperLabel = nullptr;
    QLabel* m_lowerLabel = nullptr;
    QLabel* m_handLabel = nullptr;
    QLabel* m_momentLabel = nullptr;
    QLabel* m_numbersRuleLabel = nullptr;
    QComboBox* m_method = nullptr;
    QCheckBox* m_momentCheck = nullptr;
    chart_view::MomentEdit* m_momentEdit = nullptr;
    QLabel* m_momentHint = nullptr;
    QStackedWidget* m_pages = nullptr;
    QPushButton* m_nextLine = nullptr;
    QPushButton* m_allLines = nullptr;
    QLabel* m_timeNow = nullptr;
    QPushButton* m_timeCast = nullptr;
    QLineEdit* m_upper = nullptr;
    QLineEdit* m_lower = nullptr;
    QComboBox* m_numbersRule = nullptr;
    QPushButton* m_numbersCast = nullptr;
    QLineEdit* m_hand = nullptr;
    QPushButton* m_handCast = nullptr;
    QLabel* m_methodNote = nullptr;
    QLabel* m_reason = nullptr;
    QLabel* m_linesView = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTextBrowser* m_result = nullptr;
    chart_view::ChartPage* m_chartPage = nullptr;
    QSplitter* m_splitter = nullptr;
    QScrollArea* m_castScroll = nullptr;
    bool m_widenedOnce = false;
    QLabel* m_status = nullptr;
    QPushButton* m_newCast = nullptr;
};

} // namespace lumora::cast_window

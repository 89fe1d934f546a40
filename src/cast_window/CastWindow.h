// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casting/CastInput.h"
#include "casting/CastingMethod.h"
#include "model/CastLines.h"
#include "model/HexagramCode.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

namespace lumora::casting {
class RandomSource;
} // namespace lumora::casting
namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database
namespace lumora::journal {
class Journal;
} // namespace lumora::journal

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
};

// "起卦": the question, the method, the lines as they come (random methods
// from the bottom, one press per line or all at once), the forms for numbers
// and hand values, and the reading with the texts to read. Every finished
// cast is saved to the journal at once; a journal that cannot take it is
// named in the window, and the reading is shown all the same.
class CastWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CastWindow(CastServices services, QWidget* parent = nullptr);
    ~CastWindow() override;

    // The request's method and values put into the form and cast, every line
    // at once; the command line casts this way.
    void cast(const casting::CastRequest& request, const QString& question);
    // The finished reading as plain text; empty before one is finished.
    const std::string& readingText() const { return m_readingText; }
    // Why the finished reading is not in the journal; empty when it is.
    const std::string& saveProblem() const { return m_saveProblem; }

    QLineEdit* questionEdit() const { return m_question; }
    QComboBox* methodBox() const { return m_method; }

signals:
    // A cast is finished: its primary code and its moving lines (bottom first).
    void readingFinished(const model::HexagramCode& primaryCode, const model::MovingLines& marks);
    // The finished cast is in the journal.
    void readingSaved();

protected:
    void keyPressEvent(QKeyEvent* event) override;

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
    void checkForms();
    void finish(const model::CastLines& lines, const std::string& lunarDate, std::int64_t epochMs);
    void showLines();
    void showTimeNow();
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

    // The finished cast, shown again when the interface changes.
    struct FinishedCast
    {
        model::CastLines lines{};
        std::string lunarDate;
    };
    FinishedCast m_cast;
    QLineEdit* m_question = nullptr;
    QLabel* m_questionLabel = nullptr;
    QLabel* m_methodLabel = nullptr;
    QLabel* m_upperLabel = nullptr;
    QLabel* m_lowerLabel = nullptr;
    QLabel* m_handLabel = nullptr;
    QComboBox* m_method = nullptr;
    QStackedWidget* m_pages = nullptr;
    QPushButton* m_nextLine = nullptr;
    QPushButton* m_allLines = nullptr;
    QLabel* m_timeNow = nullptr;
    QPushButton* m_timeCast = nullptr;
    QLineEdit* m_upper = nullptr;
    QLineEdit* m_lower = nullptr;
    QPushButton* m_numbersCast = nullptr;
    QLineEdit* m_hand = nullptr;
    QPushButton* m_handCast = nullptr;
    QLabel* m_methodNote = nullptr;
    QLabel* m_reason = nullptr;
    QLabel* m_linesView = nullptr;
    QTextBrowser* m_result = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_newCast = nullptr;
};

} // namespace lumora::cast_window

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/PanelTexts.h"
#include "hexagram_windows/WindowKind.h"
#include "model/HexagramCode.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>

namespace lumora::database {
class HexagramDatabase;
} // namespace lumora::database

namespace lumora::hexagram_windows {

class ChangedWindow;
class HexagramWindow;
class PrimaryWindow;

// The six hexagram windows and what they do: opening the chosen hexagram, the
// moving lines, the companions that dock beside their source window and
// follow it, and the refresh of every open companion. What each kind of window
// is comes from one table (windowKindTraits). All on the user-interface thread;
// the state lives in the session. A database field that is not text ends the
// program (program::stopProgram).
class HexagramWindowController final : public QObject
{
    Q_OBJECT

public:
    HexagramWindowController(HexagramSession& session, database::HexagramDatabase& database,
                             QObject* parent = nullptr);
    ~HexagramWindowController() override;

    // Opens code as the primary hexagram (made, or refilled in place) and
    // refreshes its open companions: the hexagram windows' part of 确定.
    void openHexagram(const model::HexagramCode& code);
    // 按钮_变卦: first press shows the moving-line boxes, every later one opens
    // or refills the changed hexagram.
    void movingLinesAction();
    // Shows the primary window's moving-line boxes checked as marks (bottom line
    // first) and opens the changed hexagram from them, as 动爻 and 确定 would.
    // Does nothing without a primary window.
    void openChangedHexagram(const model::MovingLines& marks);
    // The companion buttons: 综卦, 错卦 of the primary, 综卦, 错卦 of the changed.
    void openCompanion(WindowKind kind);
    void openInverseHexagram() { openCompanion(WindowKind::Inverse); }
    void openComplementHexagram() { openCompanion(WindowKind::Complement); }
    void openChangedInverseHexagram() { openCompanion(WindowKind::ChangedInverse); }
    void openChangedComplementHexagram() { openCompanion(WindowKind::ChangedComplement); }

    // Opens the window (creating it from its design, or restoring / raising the
    // open one) and writes the hexagram into its panel.
    void fillHexagramPanel(WindowKind kind, const model::HexagramCode& code,
                           const QString& captionPrefix);

    // Where the panels' texts come from from now on; nullptr: table 卦象 as it
    // stands. Not owned; it must outlive its use here.
    void setPanelTexts(PanelTexts* texts);
    // Writes every open window anew with its code, in place: nothing is raised
    // or moved. Ends the program on a field that is not text, as a fill does.
    void refillOpenWindows();

    // The code that the window of that kind shows, or showed last.
    const model::HexagramCode& code(WindowKind kind) const { return m_session.code(kind); }
    // The open window of that kind, or nullptr.
    HexagramWindow* window(WindowKind kind) const;
    PrimaryWindow* primaryWindow() const;
    ChangedWindow* changedWindow() const;

signals:
    // A window fresh from its design, after its creation handler: other parts
    // of the program add their entries to it here.
    void windowCreated(HexagramWindow* window);

private:
    void guarded(const std::function<void()>& action);
    void openCode(const model::HexagramCode& code);
    void doMovingLinesAction();
    void fillDerived(WindowKind kind);
    void refreshDependents(WindowKind source);

    HexagramWindow& openWindow(WindowKind kind);
    HexagramWindow* createWindow(WindowKind kind);
    void runCreationHandler(WindowKind kind);
    void runDestructionHandler(WindowKind kind);
    void followSource(WindowKind source, QPoint corner);
    void resetMovingLines();

    HexagramSession& m_session;
    DatabasePanelTexts m_databaseTexts;
    PanelTexts* m_texts = &m_databaseTexts;
    std::array<QPointer<HexagramWindow>, 6> m_windows;
};

} // namespace lumora::hexagram_windows

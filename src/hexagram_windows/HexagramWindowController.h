#pragma once

#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/WindowKind.h"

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
// follow it, and the refresh of every open companion. All on the
// user-interface thread; the state lives in the session. A database field
// that is not text ends the program (ui::stopProgram).
class HexagramWindowController final : public QObject
{
    Q_OBJECT

public:
    HexagramWindowController(HexagramSession& session, database::HexagramDatabase& database,
                             QObject* parent = nullptr);
    ~HexagramWindowController() override;

    // 确定 or a double click in the main window. A value of -1 (nothing
    // selected) does nothing.
    void openChosenHexagram(QWidget& mainWindow, QWidget& suggestionList, int selectedItemValue);
    // 按钮_变卦: first press shows the moving-line boxes, every later one opens
    // or refills the changed hexagram.
    void movingLinesAction();
    void openInverseHexagram();
    void openComplementHexagram();
    void openChangedInverseHexagram();
    void openChangedComplementHexagram();

    // Opens the window (creating it from its design, or restoring / raising the
    // open one) and writes the hexagram into its panel.
    void fillHexagramPanel(WindowKind kind, const model::HexagramCode& code,
                           const QString& captionPrefix);

    // The open window of that kind, or nullptr.
    HexagramWindow* window(WindowKind kind) const;
    PrimaryWindow* primaryWindow() const;
    ChangedWindow* changedWindow() const;

private:
    void guarded(const std::function<void()>& action);
    void doOpenChosenHexagram(QWidget& mainWindow, QWidget& suggestionList, int selectedItemValue);
    void doMovingLinesAction();
    void doOpenInverseHexagram();
    void doOpenComplementHexagram();
    void doOpenChangedInverseHexagram();
    void doOpenChangedComplementHexagram();

    HexagramWindow& openWindow(WindowKind kind);
    HexagramWindow* createWindow(WindowKind kind);
    void runCreationHandler(WindowKind kind);
    void runDestructionHandler(WindowKind kind);
    void followPrimary(QPoint corner);
    void followChanged(QPoint corner);
    void resetMovingLines();

    HexagramSession& m_session;
    database::HexagramDatabase& m_database;
    std::array<QPointer<HexagramWindow>, 6> m_windows;
};

} // namespace lumora::hexagram_windows

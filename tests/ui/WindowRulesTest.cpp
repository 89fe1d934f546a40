// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackedWindow.h"
#include "ui/WindowActions.h"
#include "ui/WindowMove.h"
#include "ui/WindowOpen.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumora::ui;

namespace {

// A window that logs its position-changed events and what its creation did.
struct LoggedWindow
{
    LoggedWindow()
    {
        window = new TrackedWindow;
        window->setFixedOuterSize(QSize(370, 360));
        window->move(100, 100);
        QObject::connect(window, &TrackedWindow::positionChanged, window, [this](QPoint p) {
            log.push_back("moved " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        });
        QObject::connect(window, &TrackedWindow::willBeDestroyed, window,
                         [this] { log.push_back("destroyed"); });
    }
    ~LoggedWindow() { delete window.data(); }

    QPointer<TrackedWindow> window;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(WindowOpen, CreationHandlerRunsBeforeThePositionEvent)
{
    LoggedWindow w;
    openNewWindow(*w.window, [&] {
        w.log.push_back("created");
        moveWindow(*w.window, {.top = 360});
    });
    EXPECT_TRUE(w.window->isVisible());
    // Showing raised nothing; the handler's move and the closing event did.
    EXPECT_EQ(w.log, (Log{"created", "moved 100,360", "moved 100,360"}));
}

TEST(WindowMove, OnlyWhatIsGivenChangesAndNothingWhenUnchanged)
{
    LoggedWindow w;
    openNewWindow(*w.window, {});
    w.log.clear();

    EXPECT_FALSE(moveWindow(*w.window, {.left = 100, .top = 100}));
    EXPECT_FALSE(moveWindow(*w.window, {}));
    EXPECT_TRUE(w.log.empty());

    EXPECT_TRUE(moveWindow(*w.window, {.left = -270}));
    EXPECT_EQ(w.window->pos(), QPoint(-270, 100));
    EXPECT_TRUE(moveWindow(*w.window, {.top = 0}));
    EXPECT_EQ(w.log, (Log{"moved -270,100", "moved -270,0"}));
    EXPECT_EQ(w.window->frameGeometry().size(), QSize(370, 360));
}

TEST(WindowMove, SizeIsTheOuterSize)
{
    QWidget plain;
    plain.move(10, 10);
    plain.resize(50, 50);
    plain.show();
    EXPECT_TRUE(moveWindow(plain, {.width = 200, .height = 120}));
    EXPECT_EQ(plain.frameGeometry(), QRect(10, 10, 200, 120));
}

TEST(WindowOpen, OpenWindowIsRestoredOrRaisedNeverDuplicated)
{
    LoggedWindow w;
    openNewWindow(*w.window, {});
    w.window->showMinimized();
    ASSERT_TRUE(w.window->isMinimized());
    openExistingWindow(*w.window);
    EXPECT_FALSE(w.window->isMinimized());
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_EQ(w.window->pos(), QPoint(100, 100));
}

TEST(TrackedWindow, CloseAnnouncesDestructionAndDeletes)
{
    LoggedWindow w;
    openNewWindow(*w.window, {});
    w.log.clear();
    w.window->close();
    EXPECT_EQ(w.log, (Log{"destroyed"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.window.isNull());
}

// The Menu key (and Shift+F10, which Qt turns into the same request) opens
// the window's own menu from a text box, not the box's editing menu; the
// mouse keeps the box's own.
TEST(WindowActions, MenuKeyOpensTheWindowsMenuFromATextBox)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    lumora::ui::addWindowAction(window, QStringLiteral("起卦…"), QKeySequence(), {});
    lumora::ui::openWindowMenuFromKeys(*box);
    window.show();
    QStringList shown;
    const auto readMenu = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* entry : menu->actions())
                    shown << entry->text();
                menu->close();
            }
        });
    };
    readMenu();
    QContextMenuEvent keys(QContextMenuEvent::Keyboard, QPoint(2, 2),
                           box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &keys);
    EXPECT_EQ(shown, QStringList{QStringLiteral("起卦…")});
    EXPECT_TRUE(keys.isAccepted());

    shown.clear();
    readMenu();
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &mouse);
    EXPECT_FALSE(shown.contains(QStringLiteral("起卦…"))) << shown.join(u',').toStdString();
}

} // namespace

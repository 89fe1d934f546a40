// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopWiring.h"

#include "app/AfterFirstPaint.h"
#include "app/AppContext.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QFrame>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

// F1 and Ctrl+Q in a window; they act on the main window, whose closing ends
// the program.
void addProgramKeys(QWidget& window, main_window::MainWindow& mainWindow)
{
    ui::addWindowAction(window, u"关于"_s, QKeySequence(Qt::Key_F1),
                        [&mainWindow] { mainWindow.showAboutBox(); });
    ui::addWindowAction(window, u"退出"_s, QKeySequence(Qt::CTRL | Qt::Key_Q),
                        [&mainWindow] { mainWindow.close(); });
}

// A checked entry of the main window's menu that keeps a user setting.
void addSwitch(main_window::MainWindow& window, const QString& text, bool checked,
               std::function<void(bool)> keep)
{
    QAction* entry = ui::addWindowAction(window, text, {}, {});
    entry->setCheckable(true);
    entry->setChecked(checked);
    QObject::connect(entry, &QAction::toggled, &window, std::move(keep));
}

} // namespace

void wireDesktop(const AppContext& context, UpdateSource updates)
{
    main_window::MainWindow& mainWindow = context.mainWindow;
    settings::UserSettings& settings = context.settings;
    QObject::connect(
        &context.hexagramWindows, &hexagram_windows::HexagramWindowController::windowCreated,
        &mainWindow, [&mainWindow](hexagram_windows::HexagramWindow* window) {
            ui::addWindowAction(*window, u"关闭窗口"_s, QKeySequence(Qt::CTRL | Qt::Key_W),
                                [window] { window->close(); });
            addProgramKeys(*window, mainWindow);
        });

    // Turned off, the banner goes at once and the strip shows white; turned on,
    // it loads at the next start.
    addSwitch(
        mainWindow, u"显示广告"_s, settings.bannerEnabled(), [&settings, &mainWindow](bool on) {
            settings.setBannerEnabled(on);
            if (!on) {
                for (QWidget* shown :
                     mainWindow.bannerFrame()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    shown->hide();
            }
        });
    if (updates == UpdateSource::SelfUpdater) {
        addSwitch(mainWindow, u"启动时检查更新"_s, settings.updateCheckEnabled(),
                  [&settings](bool on) { settings.setUpdateCheckEnabled(on); });
    } else {
        mainWindow.setAboutText(QString::fromUtf8(config::kAboutText) + u"\n\n"_s +
                                QString::fromUtf8(packageManagerNote()));
    }
    ui::addWindowSeparator(mainWindow);
    addProgramKeys(mainWindow, mainWindow);
}

void openSearchText(const AppContext& context, const QString& text)
{
    main_window::MainWindow& mainWindow = context.mainWindow;
    hexagram_windows::HexagramWindowController& hexagramWindows = context.hexagramWindows;
    new AfterFirstPaint(mainWindow, [&mainWindow, &hexagramWindows, text] {
        mainWindow.searchBox()->writeText(text);
        const int value = mainWindow.selectedItemValue();
        if (value == -1) {
            mainWindow.suggestionList()->hide();
            return;
        }
        hexagramWindows.openChosenHexagram(mainWindow, *mainWindow.suggestionList(), value);
    });
}

} // namespace lumora::app

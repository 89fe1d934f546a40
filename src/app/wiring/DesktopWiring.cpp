// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/DesktopWiring.h"

#include "app/start_up/AfterFirstPaint.h"
#include "app/wiring/AppContext.h"
#include "banner/Banner.h"
#include "base/Translation.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

// F1 and Ctrl+Q in a window; they act on the main window, whose closing ends
// the program.
void addProgramKeys(QWidget& window, main_window::MainWindow& mainWindow)
{
    ui::addWindowAction(
        window, [] { return QCoreApplication::translate("Menu", "关于"); },
        QKeySequence(Qt::Key_F1), [&mainWindow] { mainWindow.showAboutBox(); });
    ui::addWindowAction(
        window, [] { return QCoreApplication::translate("Menu", "退出"); },
        QKeySequence(Qt::CTRL | Qt::Key_Q), [&mainWindow] { mainWindow.close(); });
}

// A checked entry of the main window's menu that keeps a user setting.
void addSwitch(main_window::MainWindow& window, ui::TextSource text, const QKeySequence& shortcut,
               bool checked, std::function<void(bool)> keep)
{
    QAction* entry = ui::addWindowAction(window, std::move(text), shortcut, {});
    entry->setCheckable(true);
    entry->setChecked(checked);
    QObject::connect(entry, &QAction::toggled, &window, std::move(keep));
}

} // namespace

std::string bannerSwitchNote()
{
    return translate("DesktopWiring",
                     "广告默认不显示：在主窗口中单击右键，选中“显示广告”即可打开。");
}

void wireDesktop(const AppContext& context, UpdateSource updates, BannerSwitch banner)
{
    main_window::MainWindow& mainWindow = context.mainWindow;
    settings::UserSettings& settings = context.settings;
    QObject::connect(
        &context.hexagramWindows, &hexagram_windows::HexagramWindowController::windowCreated,
        &mainWindow, [&mainWindow](hexagram_windows::HexagramWindow* window) {
            ui::addWindowAction(
                *window, [] { return QCoreApplication::translate("Menu", "关闭窗口"); },
                QKeySequence(Qt::CTRL | Qt::Key_W), [window] { window->close(); });
            addProgramKeys(*window, mainWindow);
        });

    addSwitch(
        mainWindow, [] { return QCoreApplication::translate("Menu", "显示广告"); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), settings.bannerEnabled(),
        [&settings, &mainWindow, start = std::move(banner.start)](bool on) {
            settings.setBannerEnabled(on);
            if (on && start)
                start();
            else if (!on && mainWindow.banner())
                mainWindow.banner()->stop();
        });
    const bool packaged = updates != UpdateSource::SelfUpdater;
    if (!packaged) {
        addSwitch(
            mainWindow, [] { return QCoreApplication::translate("Menu", "启动时检查更新"); },
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), settings.updateCheckEnabled(),
            [&settings](bool on) { settings.setUpdateCheckEnabled(on); });
    }
    if (packaged || banner.offUntilChosen) {
        mainWindow.setAboutNotes([packaged, bannerOff = banner.offUntilChosen] {
            QStringList notes;
            if (packaged)
                notes << QString::fromStdString(packageManagerNote());
            if (bannerOff)
                notes << QString::fromStdString(bannerSwitchNote());
            return notes.join(u'\n');
        });
    }
    ui::addWindowSeparator(mainWindow);
    addProgramKeys(mainWindow, mainWindow);
    ui::openWindowMenuFromKeys(*mainWindow.searchBox());
}

void openSearchText(const AppContext& context, const QString& text)
{
    main_window::MainWindow& mainWindow = context.mainWindow;
    new AfterFirstPaint(mainWindow, [&context, &mainWindow, text] {
        mainWindow.searchBox()->writeText(text);
        if (const std::optional<model::HexagramCode> code = context.chosenHexagram())
            context.openAsPrimary(*code);
        else
            mainWindow.suggestionList()->hide();
    });
}

} // namespace lumora::app

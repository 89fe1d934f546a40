// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/DesktopWiring.h"

#include "app/start_up/AfterFirstPaint.h"
#include "app/wiring/AppContext.h"
#include "banner/Banner.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QStringList>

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

const char* bannerSwitchNote()
{
    return "广告默认不显示：在主窗口中单击右键，选中“显示广告”即可打开。";
}

void wireDesktop(const AppContext& context, UpdateSource updates, BannerSwitch banner)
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

    addSwitch(mainWindow, u"显示广告"_s, settings.bannerEnabled(),
              [&settings, &mainWindow, start = std::move(banner.start)](bool on) {
                  settings.setBannerEnabled(on);
                  if (on && start)
                      start();
                  else if (!on && mainWindow.banner())
                      mainWindow.banner()->stop();
              });
    QStringList aboutNotes;
    if (updates == UpdateSource::SelfUpdater) {
        addSwitch(mainWindow, u"启动时检查更新"_s, settings.updateCheckEnabled(),
                  [&settings](bool on) { settings.setUpdateCheckEnabled(on); });
    } else {
        aboutNotes << QString::fromUtf8(packageManagerNote());
    }
    if (banner.offUntilChosen)
        aboutNotes << QString::fromUtf8(bannerSwitchNote());
    if (!aboutNotes.isEmpty())
        mainWindow.setAboutText(QString::fromUtf8(config::kAboutText) + u"\n\n"_s +
                                aboutNotes.join(u'\n'));
    ui::addWindowSeparator(mainWindow);
    addProgramKeys(mainWindow, mainWindow);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of Lumora: the start-up steps in their order, the run and the end.
#include "app/command_line/ChartCommand.h"
#include "app/command_line/CommandLine.h"
#include "app/command_line/JournalCommands.h"
#include "app/start_up/BackgroundTasks.h"
#include "app/start_up/FontConfigWarmUp.h"
#include "app/start_up/MainWindowStart.h"
#include "app/start_up/PlatformChoice.h"
#include "app/start_up/SessionBusWarmUp.h"
#include "app/start_up/StallProbe.h"
#include "app/start_up/StartPictures.h"
#include "app/start_up/TerminationSignal.h"
#include "app/start_up/UpdateSource.h"
#include "app/wiring/AppContext.h"
#include "app/wiring/CastingWiring.h"
#include "app/wiring/DesktopWiring.h"
#include "app/wiring/FindWiring.h"
#include "app/wiring/StudyWiring.h"
#include "banner/Banner.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "program/ApplicationStart.h"
#include "settings/UserSettings.h"
#include "ui/AccessibleWindows.h"
#include "ui/DesignFont.h"
#include "ui/MessageBoxes.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"
#include "updater/install/InstallRecovery.h"
#include "updater/install/RunDirectory.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <future>
#include <memory>

int main(int argc, char** argv)
{
    namespace app = lumora::app;
    namespace program = lumora::program;
    namespace ui = lumora::ui;
    using lumora::main_window::MainWindow;

    // Who updates this copy: its own updater, or the package manager.
    const app::UpdateSource updates =
        app::updateSourceOf(app::executableDirectory(), lumora::config::kSelfUpdate);
    const bool selfUpdating = updates == app::UpdateSource::SelfUpdater;

    // The reader's settings (a build without the self-updater is a
    // distribution's: no request goes out for the banner until the reader
    // turns it on), and the interface in their language and script, or in the
    // one --language asks for, from the first text on.
    const QStringList arguments = program::programArguments(argc, argv);
    lumora::settings::UserSettings settings({.banner = lumora::config::kSelfUpdate});
    if (const std::optional<lumora::InterfaceLanguage> language = app::languageAsked(arguments)) {
        settings.setLanguageForRun(*language);
        // The updater that this run starts speaks it too.
        qputenv("LUMORA_LANGUAGE", *language == lumora::InterfaceLanguage::English ? "en" : "zh");
    }
    ui::useInterface(settings.readerChoices());

    // The command line: --help, --version and a wrong option end here, before
    // any display is needed.
    const app::CommandLine commandLine = app::parseCommandLine(
        arguments, selfUpdating ? QString() : QString::fromStdString(app::packageManagerNote()));
    if (commandLine.exits) {
        program::printCommandLineEnd(commandLine);
        return commandLine.exitCode;
    }

    // An installation that a kill interrupted is finished or undone before any
    // file of the run directory is read.
    if (selfUpdating)
        lumora::update::recoverBeforeStart(app::executableDirectory(), argv);

    // The journal's export and import need no window, no display and no updater.
    if (commandLine.isJournalCommand())
        return app::runJournalCommand(commandLine, app::executableDirectory());
    // So does a cast's chart on the terminal.
    if (commandLine.isChartCommand())
        return app::runChartCommand(commandLine, app::executableDirectory());

    // The application: the display, the fonts, the session bus, Qt's own texts.
    app::preferX11OnWayland();
    // Once it is loaded, the helper also asks it what the design font's
    // loading asks (ui::lookUpDesignFaces).
    app::FontConfigWarmUp fontConfig(
        lumora::update::RunDirectory(app::executableDirectory()).fonts(), ui::lookUpDesignFaces);
    const std::unique_ptr<QApplication> application =
        program::makeApplication(argc, argv, "Lumora");
    if (const std::string note =
            app::platformFallbackNote(QApplication::platformName().toStdString());
        !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());
    const app::SessionBusWarmUp sessionBus(QApplication::platformName());
    // Before Qt's first font lookup, which would otherwise load the system's
    // configuration without Lumora's fonts folder.
    fontConfig.wait();
    std::future<app::StartPictures> startPictures = app::loadStartPictures();
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // The catalogues, now in the application: every tr() follows them.
    ui::useInterface(settings.readerChoices());
    ui::announceWindowsAsFrames();

    // The run directory's files: the name, text and trigram tables load on a
    // helper thread while the windows are made; Lumora's own Song face, so that
    // its texts show without the system's CJK fonts.
    const std::filesystem::path runDir = QCoreApplication::applicationDirPath().toStdString();
    const lumora::update::RunDirectory files(runDir);
    std::future<lumora::database::HexagramLibrary> libraryLoad =
        std::async(std::launch::async, lumora::database::loadHexagramLibrary, files.database());
    ui::loadDesignFonts(files.fonts());

    // The program's state from entry to end: the hexagram windows' session and
    // the database connection the windows share.
    lumora::hexagram_windows::HexagramSession session;
    lumora::database::HexagramDatabase database;

    // The updater asks with SIGTERM before it starts a new version. Watched from
    // before the main window is made (which writes update.ini), so that a
    // signal sent once update.ini exists is never lost; it is handled once the
    // event loop runs.
    std::unique_ptr<MainWindow> window;
    app::TerminationSignal termination([&window] {
        if (window)
            window->close();
        QCoreApplication::quit();
    });

    // The main window, made and created in its design's order (CreationSteps.h).
    try {
        window =
            app::makeMainWindow(database, files.banner(),
                                {runDir, selfUpdating, session, settings, app::bannerAddress()});
    } catch (const std::exception& error) {
        ui::MessageBoxes::current().fatalError(
            QCoreApplication::translate("Start", "错误"),
            QCoreApplication::translate("Start", "主窗口无法创建：%1")
                .arg(QString::fromLocal8Bit(error.what())));
        return 1;
    }

    // Each feature adds its windows, menu entries and shortcuts; the main
    // window's menu in groups: finding and reading, casting, the program.
    lumora::hexagram_windows::HexagramWindowController hexagramWindows(session, database);
    const lumora::database::HexagramLibrary library = libraryLoad.get();
    const app::AppContext context{runDir, database, hexagramWindows, *window, settings, library};
    app::FindingHooks& finding = app::wireFinding(context);
    app::wireStudy(context, finding);
    ui::addWindowSeparator(*window);
    const std::unique_ptr<app::CastingFeature> casting = app::wireCasting(context);
    ui::addWindowSeparator(*window);
    app::wireDesktop(context, updates,
                     {.start =
                          [&window] {
                              if (const QUrl address = app::bannerAddress();
                                  !address.isEmpty() && window->banner())
                                  app::startBannerTask(window->banner()->navigateRoutine(address));
                          },
                      .offUntilChosen = !lumora::config::kSelfUpdate});
    QObject::connect(window.get(), &MainWindow::openChosenHexagramRequested, &hexagramWindows,
                     [&context] { context.openChosen(); });

    // The icon and the logo, decoded meanwhile; shown; then what the command
    // line asked for, and the run.
    const app::StartPictures pictures = startPictures.get();
    QApplication::setWindowIcon(app::programIcon(pictures.icon));
    window->setLogo(pictures.logo);
    app::StallProbe::watchIfAsked(*window);
    window->show();
    if (!commandLine.searchText.isEmpty())
        app::openSearchText(context, commandLine.searchText);
    if (commandLine.cast) {
        // The cast's windows read the database that the first search opens.
        window->runFirstSearch();
        casting->castNow(*commandLine.cast, commandLine.question, commandLine.castMoment);
    }
    QApplication::exec();
    return 0;
}

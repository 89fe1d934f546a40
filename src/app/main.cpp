// Entry of Lumora: the main window, its creation steps and the end of the program.
#include "app/AfterFirstPaint.h"
#include "app/AppContext.h"
#include "app/BackgroundTasks.h"
#include "app/CastingWiring.h"
#include "app/CommandLine.h"
#include "app/DesktopWiring.h"
#include "app/FindWiring.h"
#include "app/FontConfigWarmUp.h"
#include "app/JournalCommands.h"
#include "app/PlatformChoice.h"
#include "app/SessionBusWarmUp.h"
#include "app/StallProbe.h"
#include "app/StudyWiring.h"
#include "app/TerminationSignal.h"
#include "app/UpdateSettingsWriter.h"
#include "app/UpdateSource.h"
#include "banner/BannerController.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/AccessibleWindows.h"
#include "ui/ApplicationStart.h"
#include "ui/DesignFont.h"
#include "ui/ListBox.h"
#include "ui/MessageBoxes.h"
#include "ui/QtTranslations.h"
#include "ui/WindowActions.h"
#include "updater/install/InstallRecovery.h"
#include "updater/install/RunDirectory.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <exception>
#include <future>
#include <memory>
#include <vector>

namespace {

// The program icon's pictures. Decoded on a helper thread while the fonts load;
// the first picture read also finds Qt's image format plugins.
std::vector<QImage> programIconPictures()
{
    std::vector<QImage> pictures;
    for (int size : {16, 32, 48})
        pictures.emplace_back(QStringLiteral(":/icons/lumora-%1.png").arg(size));
    return pictures;
}

QIcon programIcon(const std::vector<QImage>& pictures)
{
    QIcon icon;
    for (const QImage& picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

// The build's banner address. LUMORA_BANNER_ADDRESS replaces it for tests and
// measurements; set but empty, there is no banner and its program never starts.
QUrl bannerAddress()
{
    if (qEnvironmentVariableIsSet("LUMORA_BANNER_ADDRESS"))
        return QUrl(qEnvironmentVariable("LUMORA_BANNER_ADDRESS"));
    return QUrl(QString::fromUtf8(lumora::config::kBannerAddress));
}

} // namespace

int main(int argc, char** argv)
{
    // Who updates this copy: its own updater, or the package manager.
    const lumora::app::UpdateSource updates = lumora::app::updateSourceOf(
        lumora::app::executableDirectory(), lumora::config::kSelfUpdate);
    const QString packageNote = updates == lumora::app::UpdateSource::PackageManager
                                    ? QString::fromUtf8(lumora::app::packageManagerNote())
                                    : QString();
    // --help, --version and a wrong option end here, before any display is needed.
    const lumora::app::CommandLine commandLine =
        lumora::app::parseCommandLine(lumora::ui::programArguments(argc, argv), packageNote);
    if (commandLine.exits) {
        lumora::ui::printCommandLineEnd(commandLine);
        return commandLine.exitCode;
    }
    // An installation that a kill interrupted is finished or undone before any
    // file of the run directory is read.
    if (updates == lumora::app::UpdateSource::SelfUpdater)
        lumora::update::recoverBeforeStart(lumora::app::executableDirectory(), argv);
    // The journal's export and import need no window, no display and no updater.
    if (commandLine.isJournalCommand())
        return lumora::app::runJournalCommand(commandLine, lumora::app::executableDirectory());
    lumora::app::preferX11OnWayland();
    lumora::app::FontConfigWarmUp fontConfig(
        lumora::update::RunDirectory(lumora::app::executableDirectory()).fonts());
    const std::unique_ptr<QApplication> app = lumora::ui::makeApplication(argc, argv, "Lumora");
    if (const std::string note =
            lumora::app::platformFallbackNote(QApplication::platformName().toStdString());
        !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());
    const lumora::app::SessionBusWarmUp sessionBus(QApplication::platformName());
    // Before Qt's first font lookup, which would otherwise load the system's
    // configuration without Lumora's fonts folder.
    fontConfig.wait();
    std::future<std::vector<QImage>> iconPictures =
        std::async(std::launch::async | std::launch::deferred, programIconPictures);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    lumora::ui::loadQtTranslations(*app);
    lumora::ui::announceWindowsAsFrames();
    const std::filesystem::path runDir = QCoreApplication::applicationDirPath().toStdString();
    const lumora::update::RunDirectory files(runDir);
    // The name, text and trigram tables load on a helper thread while the
    // windows are made.
    std::future<lumora::database::HexagramLibrary> libraryLoad =
        std::async(std::launch::async, lumora::database::loadHexagramLibrary, files.database());
    const bool selfUpdating = updates == lumora::app::UpdateSource::SelfUpdater;
    // Lumora's own Song face, so that its texts show without the system's CJK
    // fonts, and faster than opening their collections.
    lumora::ui::loadDesignFonts(files.fonts());
    QApplication::setWindowIcon(programIcon(iconPictures.get()));

    // Program-wide state of the hexagram windows and the database connection
    // that the windows share, from entry to end.
    lumora::hexagram_windows::HexagramSession session;
    lumora::database::HexagramDatabase database;
    // A build without the self-updater is a distribution's: no request goes out
    // for the banner until the reader turns it on.
    lumora::settings::UserSettings settings({.banner = lumora::config::kSelfUpdate});

    lumora::main_window::MainWindowSteps steps;
    // A copy the package manager updates writes nothing beside its programs.
    if (selfUpdating)
        steps.writeUpdateSettings = [runDir](auto&) { lumora::app::writeUpdateSettings(runDir); };
    steps.clearCompanionFlags = [&session](auto&) { session.clearOpenFlags(); };
    steps.makeBanner = [program = files.banner()](QFrame* host) {
        return std::make_unique<lumora::banner::BannerController>(
            host, QString::fromStdString(program.string()));
    };
    steps.setBannerCounter = [](lumora::main_window::MainWindow& window) {
        window.banner()->setBannerEventCount(1);
    };
    steps.startBackgroundTasks = [runDir, selfUpdating,
                                  &settings](lumora::main_window::MainWindow& window) {
        if (const QUrl address = bannerAddress(); !address.isEmpty() && settings.bannerEnabled())
            lumora::app::startBannerTask(window.banner()->navigateRoutine(address));
        // Its fork waits for the first frame: the window's pages would be
        // copied while it is being made.
        if (selfUpdating && settings.updateCheckEnabled())
            new lumora::app::AfterFirstPaint(window,
                                             [runDir] { lumora::app::startUpdaterTask(runDir); });
    };

    std::unique_ptr<lumora::main_window::MainWindow> window;
    // The updater asks with SIGTERM before it starts a new version. Watched from
    // before the main window is made (which writes update.ini), so that a
    // signal sent once update.ini exists is never lost; it is handled once the
    // event loop runs.
    lumora::app::TerminationSignal termination([&window] {
        if (window)
            window->close();
        QCoreApplication::quit();
    });
    try {
        window =
            std::make_unique<lumora::main_window::MainWindow>(runDir, database, std::move(steps));
    } catch (const std::exception& error) {
        lumora::ui::MessageBoxes::current().fatalError(
            QStringLiteral("错误"),
            QStringLiteral("主窗口无法创建：%1").arg(QString::fromLocal8Bit(error.what())));
        return 1;
    }
    lumora::hexagram_windows::HexagramWindowController hexagramWindows(session, database);
    // Each feature adds its windows, menu entries and shortcuts from here.
    const lumora::database::HexagramLibrary library = libraryLoad.get();
    const lumora::app::AppContext context{runDir,  database, hexagramWindows,
                                          *window, settings, library};
    // The main window's menu in groups: finding and reading, casting, the program.
    lumora::app::FindingHooks& finding = lumora::app::wireFinding(context);
    lumora::app::wireStudy(context, finding);
    lumora::ui::addWindowSeparator(*window);
    const std::unique_ptr<lumora::app::CastingFeature> casting = lumora::app::wireCasting(context);
    lumora::ui::addWindowSeparator(*window);
    lumora::app::wireDesktop(
        context, updates,
        {.start =
             [&window] {
                 if (const QUrl address = bannerAddress(); !address.isEmpty() && window->banner())
                     lumora::app::startBannerTask(window->banner()->navigateRoutine(address));
             },
         .offUntilChosen = !lumora::config::kSelfUpdate});
    QObject::connect(window.get(), &lumora::main_window::MainWindow::openChosenHexagramRequested,
                     &hexagramWindows, [&context] { context.openChosen(); });
    lumora::app::StallProbe::watchIfAsked(*window);
    window->show();
    if (!commandLine.searchText.isEmpty())
        lumora::app::openSearchText(context, commandLine.searchText);
    if (commandLine.cast)
        casting->castNow(*commandLine.cast, commandLine.question);
    QApplication::exec();
    return 0;
}

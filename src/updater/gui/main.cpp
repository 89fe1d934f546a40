// SPDX-License-Identifier: GPL-3.0-or-later
// update: checks for a newer Lumora, downloads and installs it.
#include "lumora/BuildConfig.h"
#include "lumora/UpdatePublicKey.h"
#include "program/ApplicationStart.h"
#include "program/CommandLineBasics.h"
#include "settings/UserSettings.h"
#include "ui/AccessibleWindows.h"
#include "ui/DesignFont.h"
#include "ui/Translations.h"
#include "updater/gui/UpdateController.h"
#include "updater/gui/UpdaterStartWindow.h"
#include "updater/install/MainProgram.h"
#include "updater/install/PackageInstaller.h"
#include "updater/install/RunDirectory.h"
#include "updater/install/RunDirectoryLock.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <filesystem>
#include <optional>

namespace {

// The directory of this program's own file.
std::filesystem::path ownRunDirectory()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// The reader's choices, in the language Lumora runs in when it started this
// updater (LUMORA_LANGUAGE, from its --language), else as the reader's
// settings keep them.
lumora::ReaderChoices readerChoices()
{
    lumora::ReaderChoices choices = lumora::settings::UserSettings().readerChoices();
    const QByteArray language = qgetenv("LUMORA_LANGUAGE");
    if (language == "en")
        choices.language = lumora::InterfaceLanguage::English;
    else if (language == "zh")
        choices.language = lumora::InterfaceLanguage::Chinese;
    return choices;
}

// --help, --version, a wrong option or an argument: the updater ends before
// it touches its run directory or needs a display.
lumora::program::CommandLineEnd readCommandLine(int argc, char** argv)
{
    using lumora::ui::translate;
    QCommandLineParser parser;
    lumora::program::CommandLineSyntax syntax;
    syntax.description = translate("UpdaterCommandLine",
                                   "Lumora 的更新程序：由 Lumora "
                                   "在每次启动时运行，查看有无新版本，经用户同意后下载并安装。");
    const QString command = QStringLiteral("update");
    lumora::program::CommandLineEnd end = lumora::program::parseWithStandardOptions(
        parser, syntax, lumora::program::programArguments(argc, argv), command,
        QStringLiteral("update %1\n").arg(QString::fromUtf8(lumora::config::kVersion)));
    if (!end.exits && !parser.positionalArguments().isEmpty()) {
        end = {true,
               1,
               {},
               translate("UpdaterCommandLine", "%1: 不接受参数 '%2'。\n")
                   .arg(command, parser.positionalArguments().first())};
    }
    return end;
}

} // namespace

int main(int argc, char** argv)
{
    const lumora::ReaderChoices choices = readerChoices();
    lumora::ui::useInterface(choices);
    if (const lumora::program::CommandLineEnd end = readCommandLine(argc, argv); end.exits) {
        lumora::program::printCommandLineEnd(end);
        return end.exitCode;
    }
    const std::filesystem::path runDir = ownRunDirectory();
    // One updater per run directory: a second one ends quietly.
    const lumora::update::RunDirectoryLock lock(runDir);
    if (lock.status() == lumora::update::RunDirectoryLock::Status::Busy)
        return 0;
    // An installation that a crash interrupted is finished or undone first.
    // Undone, it took the Lumora that would have run the new version with it:
    // the old one is started unless one runs, and it is the one asked to
    // close should this updater install after all.
    std::optional<pid_t> mainPid = lumora::update::mainProgramPidFromEnvironment();
    if (lock.status() == lumora::update::RunDirectoryLock::Status::Held &&
        lumora::update::recoverInterruptedInstall(runDir) == lumora::update::Recovery::RolledBack &&
        lumora::update::runningMainPrograms(runDir).empty())
        mainPid = lumora::update::startMainProgram(runDir);

    const std::unique_ptr<QApplication> app =
        lumora::program::makeApplication(argc, argv, "update");
    lumora::ui::useInterface(choices);
    lumora::ui::announceWindowsAsFrames();
    // Lumora's Song face: the prompts and the progress caption show without
    // the system's CJK fonts.
    lumora::ui::loadDesignFonts(lumora::update::RunDirectory(runDir).fonts());
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/update/update-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);

    lumora::update::UpdaterOptions options;
    options.runDir = runDir;
    options.publicKeyHex = lumora::config::kUpdatePublicKey;
    options.mainPid = mainPid;
    options.runDirWritable = lock.status() != lumora::update::RunDirectoryLock::Status::Unwritable;

    lumora::update::UpdateController controller(std::move(options));
    // The window's creation runs the check to its end.
    lumora::update::UpdaterStartWindow start(controller);
    return 0;
}

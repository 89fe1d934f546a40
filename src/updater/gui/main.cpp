// update: checks for a newer Lumora, downloads and installs it.
#include "lumora/UpdatePublicKey.h"
#include "updater/gui/UpdateController.h"
#include "updater/gui/UpdaterStartWindow.h"
#include "updater/install/MainProgram.h"
#include "updater/install/PackageInstaller.h"
#include "updater/install/RunDirectoryLock.h"

#include <QApplication>
#include <QIcon>

#include <filesystem>

namespace {

// The directory of this program's own file.
std::filesystem::path ownRunDirectory()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path runDir = ownRunDirectory();
    // One updater per run directory: a second one ends quietly.
    const lumora::update::RunDirectoryLock lock(runDir);
    if (lock.status() == lumora::update::RunDirectoryLock::Status::Busy)
        return 0;
    // An installation that a crash interrupted is finished or undone first.
    if (lock.status() == lumora::update::RunDirectoryLock::Status::Held)
        lumora::update::recoverInterruptedInstall(runDir);

    QApplication app(argc, argv);
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/update/update-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);

    lumora::update::UpdaterOptions options;
    options.runDir = runDir;
    options.publicKeyHex = lumora::config::kUpdatePublicKey;
    options.mainPid = lumora::update::mainProgramPidFromEnvironment();

    lumora::update::UpdateController controller(std::move(options));
    // The window's creation runs the check to its end.
    lumora::update::UpdaterStartWindow start(controller);
    return 0;
}

// update: checks for a newer Lumora, downloads and installs it.
#include "lumora/UpdatePublicKey.h"
#include "updater/gui/UpdateController.h"
#include "updater/gui/UpdaterStartWindow.h"
#include "updater/install/MainProgram.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/update/update-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);

    lumora::update::UpdaterOptions options;
    options.runDir = QCoreApplication::applicationDirPath().toStdString();
    options.publicKeyHex = lumora::config::kUpdatePublicKey;
    options.mainPid = lumora::update::mainProgramPidFromEnvironment();

    lumora::update::UpdateController controller(std::move(options));
    // The window's creation runs the check to its end.
    lumora::update::UpdaterStartWindow start(controller);
    return 0;
}

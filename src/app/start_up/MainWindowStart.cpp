// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/MainWindowStart.h"

#include "banner/BannerController.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"

#include <QCoreApplication>

namespace lumora::app {

QUrl bannerAddress()
{
    if (qEnvironmentVariableIsSet("LUMORA_BANNER_ADDRESS"))
        return QUrl(qEnvironmentVariable("LUMORA_BANNER_ADDRESS"));
    return QUrl(QString::fromUtf8(config::kBannerAddress));
}

std::unique_ptr<main_window::MainWindow> makeMainWindow(database::HexagramDatabase& database,
                                                        const std::filesystem::path& bannerProgram,
                                                        const CreationParts& parts)
{
    auto window = std::make_unique<main_window::MainWindow>(
        parts.runDir, database, [bannerProgram](QFrame* host) {
            return std::make_unique<banner::BannerController>(
                host, QString::fromStdString(bannerProgram.string()));
        });
    connectCreationSteps(*window, parts);
    QObject::connect(window.get(), &main_window::MainWindow::closed, window.get(),
                     [] { QCoreApplication::exit(0); });
    window->create();
    return window;
}

} // namespace lumora::app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/gui/UpdaterStartWindow.h"

#include "updater/gui/UpdateController.h"

namespace lumora::update {

UpdaterStartWindow::UpdaterStartWindow(UpdateController& controller, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("UpdaterStartWindow"));
    setWindowTitle(QString());
    setFixedSize(106, 63);
    controller.checkForUpdate();
}

} // namespace lumora::update

// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window: the yardstick for the main program's start-up, and
// for its user-interface thread after the first paint (LUMORA_STALL_LOG).
#include "app/start_up/StallProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(480, 360);
    lumora::app::StallProbe::watchIfAsked(window);
    window.show();
    return app.exec();
}

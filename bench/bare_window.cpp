// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window: the yardstick for the main program's start-up, and
// for its user-interface thread after the first paint (LUMORA_STALL_LOG).
// Built with the compiler and linker flags of Lumora (its hardening included).
//   bench_bare_window                 an empty window
//   bench_bare_window --label FONTS   a window showing one label of Chinese
//                                     text in Lumora's own Song face, which it
//                                     loads from the folder FONTS
#include "app/start_up/StallProbe.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(480, 360);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--label")) {
        QFontDatabase::addApplicationFont(arguments[2] + QStringLiteral("/LumoraSong-Regular.otf"));
        auto* label = new QLabel(QStringLiteral("请输入卦名，例：\"乾\"或是\"乾卦\""), &window);
        QFont song(QStringLiteral("Lumora Song"));
        song.setPixelSize(14);
        label->setFont(song);
        label->setGeometry(37, 111, 341, 20);
    }
    lumora::app::StallProbe::watchIfAsked(window);
    window.show();
    return app.exec();
}

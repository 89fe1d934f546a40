// SPDX-License-Identifier: GPL-3.0-or-later
// LumoraBanner: the banner page for Lumora's main window, in a process of its
// own so that Lumora never loads the web engine and no page can take it down.
//     LumoraBanner [--into WINDOW]
// Lumora starts it with its standard input and output as the two pipes of
// BannerProtocol.h; WINDOW is the native window to draw into.
#include "banner/BannerProgram.h"
#include "banner/WebEngineEnvironment.h"

#include <QApplication>
#include <QLoggingCategory>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    quintptr into = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--into") == 0)
            into = std::strtoull(argv[i + 1], nullptr, 10);
    }
    lumora::banner::prepareWebEngineEnvironment();
    // The strip is drawn in software, by the engine (--disable-gpu) and by Qt
    // Quick: a page this small needs no OpenGL, and without it the program
    // loads no GL driver (tens of megabytes) and its window stays the raster
    // window it was made as, inside Lumora's.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // The engine keeps its profile under Lumora's name, where it always was.
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // The engine's set-up report on every start is of no use in Lumora's log.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // A report to a Lumora that is gone fails and ends the program.
    std::signal(SIGPIPE, SIG_IGN);

    lumora::banner::BannerProgram program(STDIN_FILENO, STDOUT_FILENO, into);
    return QApplication::exec();
}

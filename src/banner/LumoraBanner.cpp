// LumoraBanner: the banner page for Lumora's main window, in a process of its
// own so that Lumora never loads the web engine and no page can take it down.
//     LumoraBanner [--into WINDOW]
// Lumora starts it with its standard input and output as the two pipes of
// BannerProtocol.h; WINDOW is the native window to draw into.
#include "banner/BannerProgram.h"
#include "banner/WebEngineEnvironment.h"

#include <QApplication>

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
    // The engine renders through a context shared with Qt's global one.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Inside Lumora's window the view composes through OpenGL from its
    // creation: made anew for it once the page shows, it would lose its place.
    if (into != 0)
        qputenv("QT_WIDGETS_RHI", "1");
    QApplication app(argc, argv);
    // The engine keeps its profile under Lumora's name, where it always was.
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // A report to a Lumora that is gone fails and ends the program.
    std::signal(SIGPIPE, SIG_IGN);

    lumora::banner::BannerProgram program(STDIN_FILENO, STDOUT_FILENO, into);
    return QApplication::exec();
}

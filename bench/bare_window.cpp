// A bare Qt Widgets window: the yardstick for the main program's start-up.
// Built twice, once also linking the web engine without using it, to show what
// loading that library alone costs.
#include <QApplication>
#include <QWidget>

#ifdef LUMORA_BENCH_LINK_WEBENGINE
#include <QWebEngineView>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef LUMORA_BENCH_LINK_WEBENGINE
    // Referenced so that the linker keeps the library; no view is created.
    const QMetaObject* volatile meta = &QWebEngineView::staticMetaObject;
    (void)meta;
#endif
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(480, 360);
    window.show();
    return app.exec();
}

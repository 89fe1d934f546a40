#include "ui/FatalStop.h"

#include "ui/MessageBoxes.h"

#include <cstdlib>

namespace lumora::ui {

namespace {

std::function<void(int)>& stopHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void stopProgram(const QString& text)
{
    MessageBoxes::current().fatalError(QStringLiteral("错误"), text);
    if (stopHandler())
        stopHandler()(EXIT_FAILURE);
    else
        std::exit(EXIT_FAILURE);
}

void setStopHandler(std::function<void(int exitCode)> handler)
{
    stopHandler() = std::move(handler);
}

} // namespace lumora::ui

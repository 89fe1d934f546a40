// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/FatalStop.h"

#include "ui/Translations.h"

#include "ui/MessageBoxes.h"

#include <cstdlib>

namespace lumora::program {

namespace {

std::function<void(int)>& stopHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void stopProgram(const QString& text)
{
    ui::MessageBoxes::current().fatalError(ui::translate("Start", "错误"), text);
    if (stopHandler())
        stopHandler()(EXIT_FAILURE);
    else
        std::exit(EXIT_FAILURE);
}

void setStopHandler(std::function<void(int exitCode)> handler)
{
    stopHandler() = std::move(handler);
}

} // namespace lumora::program

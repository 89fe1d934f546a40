#include "app/AppContext.h"

#include "hexagram_windows/HexagramWindowController.h"
#include "main_window/MainWindow.h"
#include "ui/ListBox.h"

namespace lumora::app {

void AppContext::openAsPrimary(const model::HexagramCode& code) const
{
    hexagramWindows.openHexagram(mainWindow, *mainWindow.suggestionList(), code);
}

} // namespace lumora::app

#include "app/FindWiring.h"

#include "app/AppContext.h"
#include "app/SearchSources.h"
#include "main_window/MainWindow.h"
#include "search/HexagramFinder.h"

#include <QObject>

namespace lumora::app {

namespace {

// What finding keeps for the run, owned by the main window.
class FindingState : public QObject
{
public:
    FindingState(const AppContext& context, QObject* owner)
        : QObject(owner), finder(hexagramNames(context.library))
    {
    }

    search::HexagramFinder finder;
};

} // namespace

void wireFinding(const AppContext& context)
{
    auto* state = new FindingState(context, &context.mainWindow);
    context.mainWindow.setHexagramFinder(&state->finder);
}

} // namespace lumora::app

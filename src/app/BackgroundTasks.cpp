#include "app/BackgroundTasks.h"

namespace lumora::app {

void startBackgroundTask(std::function<void()> /*routine*/)
{
}

void startUpdaterTask(const std::filesystem::path& /*runDir*/)
{
}

} // namespace lumora::app

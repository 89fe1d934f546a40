#include "app/UpdateSettingsWriter.h"

namespace lumora::app {

void writeUpdateSettings(const std::filesystem::path& /*runDir*/)
{
}

} // namespace lumora::app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/ProgramFiles.h"

namespace lumora::update {

bool isProgramFile(const std::filesystem::path& relative)
{
    for (const std::string_view name : kProgramFiles)
        if (relative == std::filesystem::path(name))
            return true;
    return false;
}

} // namespace lumora::update

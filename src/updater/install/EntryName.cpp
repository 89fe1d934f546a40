// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/EntryName.h"

#include <filesystem>

namespace lumora::update {

namespace fs = std::filesystem;

bool isSafeEntryName(const std::string& name)
{
    if (name.empty() || name.front() == '/')
        return false;
    const fs::path path(name);
    if (path.has_root_name() || path.has_root_directory())
        return false;
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

} // namespace lumora::update

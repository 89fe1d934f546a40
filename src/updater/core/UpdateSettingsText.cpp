// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/UpdateSettingsText.h"

#include "updater/core/ProfileText.h"
#include "updater/core/UpdateSettings.h"

namespace lumora::update {

std::optional<std::string> rewriteUpdateSettings(std::string_view text, const std::string& address,
                                                 const std::string& version)
{
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string rewritten =
        setProfileValues(text, "更新", {{"地址", address}, {"版本号", version}});
    // Checked with the updater's own reader: what it cannot read is not
    // written over the user's file.
    const UpdateSettings read = parseUpdateSettings(rewritten);
    if (read.address != address || read.installedVersion != version)
        return std::nullopt;
    return rewritten;
}

} // namespace lumora::update

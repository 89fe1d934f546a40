// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/session/PackageAddress.h"

#include <string_view>

namespace lumora::update {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

} // namespace

std::string trimPackageAddress(const std::string& address)
{
    std::string_view text(address);
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (text.starts_with(' ')) {
            text.remove_prefix(1);
            trimmed = true;
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
            trimmed = true;
        }
        if (text.ends_with(' ')) {
            text.remove_suffix(1);
            trimmed = true;
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
            trimmed = true;
        }
    }
    return std::string(text);
}

} // namespace lumora::update

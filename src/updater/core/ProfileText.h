// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::update {

struct ProfileValue
{
    std::string key;
    std::string value;
};

// The text of a profile (INI) file with the values of one section set, and
// every other byte as it was: other sections and keys, comments, blank lines,
// spacing around "=", line endings. A key that is there gets its value
// replaced (every occurrence, so that any reader finds the new one); a missing
// key is added after the section's last entry, a missing section at the end,
// with the file's own line ending.
std::string setProfileValues(std::string_view text, std::string_view section,
                             const std::vector<ProfileValue>& values);

} // namespace lumora::update

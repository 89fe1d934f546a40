// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::update {

// True when manifestVersion is a later release than installed. Versions are
// dotted components compared numerically where both are numbers; a malformed
// or empty manifest version is never newer.
bool isNewerVersion(const std::string& manifestVersion, const std::string& installed);

} // namespace lumora::update

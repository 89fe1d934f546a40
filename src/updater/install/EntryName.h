// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::update {

// True when the entry name stays below the directory it is unpacked into:
// relative, and no ".." component.
bool isSafeEntryName(const std::string& name);

} // namespace lumora::update

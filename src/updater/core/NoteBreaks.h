// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::update {

// Replaces every "\r\" marker of the release notes by "\r\n".
std::string expandNoteBreaks(const std::string& notes);

} // namespace lumora::update

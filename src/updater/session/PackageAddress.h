// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::update {

// Drops leading and trailing ASCII spaces and ideographic spaces (U+3000);
// tabs and line breaks stay.
std::string trimPackageAddress(const std::string& address);

} // namespace lumora::update

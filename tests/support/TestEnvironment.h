// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::test {

// Sets an environment variable, or removes it when value is nullptr.
void setOrUnset(const char* name, const char* value);

} // namespace lumora::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <string>

namespace lumora::chart {

// "旅" for "001101"; empty for anything that is not a hexagram's code.
std::string hexagramName(const model::HexagramCode& code);
// "火山旅", "乾为天".
std::string hexagramFullName(const model::HexagramCode& code);

} // namespace lumora::chart

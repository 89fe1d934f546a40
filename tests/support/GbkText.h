// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::test {

// UTF-8 test text as the GBK (GB18030) bytes a server would send.
std::string toGbk(const std::string& utf8);

} // namespace lumora::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::update {

// GBK (read as GB18030, its superset) to UTF-8; nullopt for an invalid sequence.
std::optional<std::string> gbkToUtf8(std::string_view gbk);

} // namespace lumora::update

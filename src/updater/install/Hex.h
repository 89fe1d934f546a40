// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::update {

// Lowercase hex of the bytes.
std::string toHex(const unsigned char* data, std::size_t length);
// The bytes of a hex text (either case, nothing else allowed); nullopt when
// malformed or not exactly expectedLength bytes long.
std::optional<std::vector<unsigned char>> fromHex(std::string_view hex, std::size_t expectedLength);

} // namespace lumora::update

// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/Hex.h"

#include <sodium.h>

namespace lumora::update {

std::string toHex(const unsigned char* data, std::size_t length)
{
    std::string hex(length * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, length);
    hex.pop_back();
    return hex;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view hex, std::size_t expectedLength)
{
    if (hex.size() != expectedLength * 2)
        return std::nullopt;
    std::vector<unsigned char> bytes(expectedLength);
    std::size_t written = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &written,
                       &end) != 0 ||
        written != expectedLength || end != hex.data() + hex.size())
        return std::nullopt;
    return bytes;
}

} // namespace lumora::update

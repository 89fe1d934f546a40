// SPDX-License-Identifier: GPL-3.0-or-later
// Two version texts, split at the first line break of the input.
#include "updater/core/VersionCompare.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\n');
    const std::string a = input.substr(0, cut);
    const std::string b = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    using lumora::update::isNewerVersion;
    // An order: never newer than itself, never both ways.
    if (isNewerVersion(a, a) || isNewerVersion(b, b) ||
        (isNewerVersion(a, b) && isNewerVersion(b, a)))
        std::abort();
    return 0;
}

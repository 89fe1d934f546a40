// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/RandomSource.h"

#include <sodium.h>

#include <stdexcept>

namespace lumora::casting {

SystemRandomSource::SystemRandomSource()
{
    // Safe to call more than once; fails only when no entropy source exists.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

std::uint32_t SystemRandomSource::uniform(std::uint32_t bound)
{
    // randombytes_uniform avoids the modulo bias of a plain remainder.
    return randombytes_uniform(bound);
}

} // namespace lumora::casting

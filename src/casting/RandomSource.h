// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace lumora::casting {

// Where the random choices of a cast come from. Every choice is one draw of
// an integer in [0, bound); tests put a deterministic source in its place.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // bound >= 1; uniformly distributed.
    virtual std::uint32_t uniform(std::uint32_t bound) = 0;
};

// The operating system's CSPRNG through libsodium.
class SystemRandomSource final : public RandomSource
{
public:
    SystemRandomSource();
    std::uint32_t uniform(std::uint32_t bound) override;
};

} // namespace lumora::casting

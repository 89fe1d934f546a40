#pragma once

#include "casting/Cast.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::casting {

// A value typed by the user, or the reason it is refused.
template <typename T> struct Checked
{
    std::optional<T> value;
    std::string reason;
};

// The largest number accepted for 梅花易数 by numbers.
constexpr std::int64_t kMaxCastNumber = 999'999'999;

// Six values 6–9, bottom line first ("789968"); blanks and commas between
// them are allowed.
Checked<CastLines> checkHandValues(std::string_view text);

// A whole number from 1 to kMaxCastNumber.
Checked<std::int64_t> checkCastNumber(std::string_view text);

// A cast asked for in one text: "coins", "yarrow", "time", "numbers:3,8"
// (upper, lower) or "hand:789968" (bottom line first).
struct CastRequest
{
    Method method = Method::Coins;
    CastLines handLines{};
    std::int64_t upper = 0;
    std::int64_t lower = 0;
};

Checked<CastRequest> checkCastRequest(std::string_view text);

} // namespace lumora::casting

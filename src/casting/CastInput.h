// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "casting/CastingMethod.h"
#include "model/CastLines.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumora::casting {

// The largest number accepted for 梅花易数 by numbers.
constexpr std::int64_t kMaxCastNumber = 999'999'999;

// Six values 6–9, bottom line first ("789968"); blanks and commas between
// them are allowed. A refused text gives the reason.
Result<model::CastLines> checkHandValues(std::string_view text);

// A whole number from 1 to kMaxCastNumber.
Result<std::int64_t> checkCastNumber(std::string_view text);

// A cast asked for in one text: a method's key, and after a colon what its
// form takes: "numbers:3,8" (upper, lower), "hand:789968" (bottom line first).
struct CastRequest
{
    const CastingMethod* method = nullptr;
    CastInput input; // the numbers or the hand values; the moment is the cast's own
};

Result<CastRequest> checkCastRequest(std::string_view text);

// Every method as --cast names it, joined by "、": "coins、yarrow、…".
std::string castUsages();

} // namespace lumora::casting

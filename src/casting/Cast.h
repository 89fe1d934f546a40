// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CastLines.h"

#include <optional>
#include <string_view>

namespace lumora::casting {

enum class Method
{
    Coins,   // 三钱法
    Yarrow,  // 大衍筮法
    Time,    // 梅花易数 by the time
    Numbers, // 梅花易数 by two numbers
    Hand,    // six values given by the user
};

// The key stored in the journal and given on the command line ("coins" …).
std::string_view methodKey(Method method);
std::optional<Method> methodFromKey(std::string_view key);
// The name shown to the user ("三钱法" …).
std::string_view methodName(Method method);
// Whether the method builds its lines one by one from random draws.
bool isRandomMethod(Method method);

// The lines of a cast are the vocabulary's (model/CastLines.h).
using model::CastLine;
using model::CastLines;

} // namespace lumora::casting

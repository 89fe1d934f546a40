// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/CastingMethod.h"

#include "casting/LineCasting.h"
#include "casting/PlumBlossom.h"

namespace lumora::casting {

namespace {

model::CastLines byTime(const CastInput& input)
{
    return plumBlossomLines(*plumBlossomWorkingOf(CastForm::Moment, input));
}

model::CastLines byNumbers(const CastInput& input)
{
    return plumBlossomLines(*plumBlossomWorkingOf(CastForm::Numbers, input));
}

model::CastLines byHand(const CastInput& input)
{
    return input.hand;
}

// A new method: its lines in a file of its own, and its row here.
constexpr CastingMethod kMethods[] = {
    {"coins", "三钱法", CastForm::RandomLines, "coins", "三钱法", castCoinLine, nullptr,
     coinTossesFit},
    {"yarrow", "大衍筮法", CastForm::RandomLines, "yarrow", "大衍筮法", castYarrowLine, nullptr,
     yarrowTossesFit},
    {"time", "梅花易数·时间起卦", CastForm::Moment, "time", "梅花易数·时间", nullptr, byTime},
    {"numbers", "梅花易数·数字起卦", CastForm::Numbers, "numbers:上,下", "梅花易数·数字", nullptr,
     byNumbers},
    {"hand", "手动输入", CastForm::HandValues, "hand:六爻之数", "自初爻起，如 789968", nullptr,
     byHand},
};

} // namespace

std::span<const CastingMethod> castingMethods()
{
    return kMethods;
}

const CastingMethod* castingMethod(std::string_view key)
{
    for (const CastingMethod& method : kMethods) {
        if (method.key == key)
            return &method;
    }
    return nullptr;
}

model::CastLines castLinesOf(const CastingMethod& method, const CastInput& input)
{
    return method.castLines ? method.castLines(input) : model::CastLines{};
}

bool tossesFit(const CastingMethod& method, const model::CastLine& line)
{
    return method.tossesFit ? method.tossesFit(line) : line.tosses.empty();
}

} // namespace lumora::casting

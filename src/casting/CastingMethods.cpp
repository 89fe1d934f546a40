// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/CastingMethod.h"

#include "casting/LineCasting.h"
#include "casting/PlumBlossom.h"

#include "base/Translation.h"

#include <string>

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
// Its name, usage and note are marked for the catalogue (context
// "MethodText") and translated where they are shown.
constexpr CastingMethod kMethods[] = {
    {"coins", QT_TRANSLATE_NOOP("MethodText", "三钱法"), CastForm::RandomLines, "coins",
     QT_TRANSLATE_NOOP("MethodText", "三钱法"), castCoinLine, nullptr, coinTossesFit},
    {"yarrow", QT_TRANSLATE_NOOP("MethodText", "大衍筮法"), CastForm::RandomLines, "yarrow",
     QT_TRANSLATE_NOOP("MethodText", "大衍筮法"), castYarrowLine, nullptr, yarrowTossesFit},
    {"time", QT_TRANSLATE_NOOP("MethodText", "梅花易数·时间起卦"), CastForm::Moment, "time",
     QT_TRANSLATE_NOOP("MethodText", "梅花易数·时间"), nullptr, byTime},
    {"numbers", QT_TRANSLATE_NOOP("MethodText", "梅花易数·数字起卦"), CastForm::Numbers,
     QT_TRANSLATE_NOOP("MethodText", "numbers:上,下"),
     QT_TRANSLATE_NOOP("MethodText", "梅花易数·数字"), nullptr, byNumbers},
    {"hand", QT_TRANSLATE_NOOP("MethodText", "手动输入"), CastForm::HandValues,
     QT_TRANSLATE_NOOP("MethodText", "hand:六爻之数"),
     QT_TRANSLATE_NOOP("MethodText", "自初爻起，如 789968"), nullptr, byHand},
};

// The table's texts are literals, so each view ends where its literal does.
std::string translated(std::string_view text)
{
    return translate("MethodText", text.data());
}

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

std::string nameOf(const CastingMethod& method)
{
    return translated(method.name);
}

std::string usageOf(const CastingMethod& method)
{
    return translated(method.usage);
}

std::string noteOf(const CastingMethod& method)
{
    return translated(method.note);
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

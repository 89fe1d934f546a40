// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casting/LunarCalendar.h"
#include "model/CastLines.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumora::casting {

class RandomSource;

// What a method asks for before it casts. The cast window has a page for each
// form, and --cast reads what follows the method's key by it.
enum class CastForm
{
    RandomLines, // nothing: the lines come from draws, one press per line or all at once
    Moment,      // the lunar date of the moment of the cast
    Numbers,     // two whole numbers, the upper and the lower
    HandValues,  // six values 6–9 typed by the user, bottom line first
};

// What a form gives to the method that casts from it.
struct CastInput
{
    LunarDate lunarDate;    // Moment
    std::int64_t upper = 0; // Numbers
    std::int64_t lower = 0; // Numbers
    // Numbers: the hour's number (子1 … 亥12) that joins the sum for the
    // moving line, when the reader counts it.
    std::optional<int> hourBranch;
    model::CastLines hand{}; // HandValues
};

// One way of casting: a row of the table in CastingMethods.cpp. The cast
// window's method box and pages, --cast and --help, the journal's check of an
// import and the names in its exports all read it.
struct CastingMethod
{
    std::string_view key;  // kept in the journal and given to --cast: "coins"
    std::string_view name; // shown to the user: "三钱法"
    CastForm form;
    std::string_view usage; // how --cast names it, with what it takes: "numbers:上,下"
    std::string_view note;  // --help's word on it: "梅花易数·数字"
    // RandomLines: one line from the draws. Null for the other forms.
    model::CastLine (*castLine)(RandomSource& random) = nullptr;
    // The other forms: the six lines from what the form gave.
    model::CastLines (*castLines)(const CastInput& input) = nullptr;
    // Whether the tosses kept with a line can be the method's; null: a line
    // of the method has none.
    bool (*tossesFit)(const model::CastLine& line) = nullptr;
};

// Every method, in the order the cast window offers them.
std::span<const CastingMethod> castingMethods();
// The method of that key; null for a key no method has.
const CastingMethod* castingMethod(std::string_view key);

// The name, usage and note in the interface's language and script.
std::string nameOf(const CastingMethod& method);
std::string usageOf(const CastingMethod& method);
std::string noteOf(const CastingMethod& method);

// The lines of a cast by a method of a form other than RandomLines.
model::CastLines castLinesOf(const CastingMethod& method, const CastInput& input);
// Whether the kept tosses of a line fit its method.
bool tossesFit(const CastingMethod& method, const model::CastLine& line);

} // namespace lumora::casting

// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/PlumBlossom.h"

#include "base/Translation.h"

#include "calendar/GanZhi.h"
#include "model/Trigrams.h"

#include <array>

namespace lumora::casting {

namespace {

// 先天 order: 乾1 兑2 离3 震4 巽5 坎6 艮7 坤8.
constexpr const char* kTrigramNames[8] = {
    QT_TRANSLATE_NOOP("Trigram", "乾"), QT_TRANSLATE_NOOP("Trigram", "兑"),
    QT_TRANSLATE_NOOP("Trigram", "离"), QT_TRANSLATE_NOOP("Trigram", "震"),
    QT_TRANSLATE_NOOP("Trigram", "巽"), QT_TRANSLATE_NOOP("Trigram", "坎"),
    QT_TRANSLATE_NOOP("Trigram", "艮"), QT_TRANSLATE_NOOP("Trigram", "坤")};
// The moving line as the working names it ("动五爻"); in English its number.
constexpr std::array<const char*, 6> kLineNames = {
    QT_TRANSLATE_NOOP("PlumBlossom", "初"), QT_TRANSLATE_NOOP("PlumBlossom", "二"),
    QT_TRANSLATE_NOOP("PlumBlossom", "三"), QT_TRANSLATE_NOOP("PlumBlossom", "四"),
    QT_TRANSLATE_NOOP("PlumBlossom", "五"), QT_TRANSLATE_NOOP("PlumBlossom", "上")};

// Remainder in 1 … divisor, never 0 (0 counts as the divisor itself).
int countedRemainder(std::int64_t number, int divisor)
{
    const auto rest = static_cast<int>(((number % divisor) + divisor) % divisor);
    return rest == 0 ? divisor : rest;
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string branchWithNumber(std::int64_t branch)
{
    return std::string(calendar::branchName(static_cast<int>(branch - 1))) + number(branch);
}

std::string trigramText(int trigram)
{
    return number(trigram) + " " + translate("Trigram", kTrigramNames[trigram - 1]);
}

} // namespace

std::string_view numbersMovingLineKey(NumbersMovingLine rule)
{
    return rule == NumbersMovingLine::SumAndHour ? "sum-and-hour" : "sum";
}

std::optional<NumbersMovingLine> numbersMovingLineFromKey(std::string_view key)
{
    if (key == "sum")
        return NumbersMovingLine::Sum;
    if (key == "sum-and-hour")
        return NumbersMovingLine::SumAndHour;
    return std::nullopt;
}

std::string_view numbersMovingLineName(NumbersMovingLine rule)
{
    return rule == NumbersMovingLine::SumAndHour
               ? QT_TRANSLATE_NOOP("PlumBlossom", "上下数加时辰数")
               : QT_TRANSLATE_NOOP("PlumBlossom", "上下数之和");
}

std::string trigramKeyOfNumber(std::int64_t number)
{
    return std::string(model::kEarlierHeavenTrigrams[std::size_t(countedRemainder(number, 8) - 1)]);
}

PlumBlossomWorking plumBlossomWorkingByTime(const LunarDate& date)
{
    PlumBlossomWorking working;
    working.byTime = true;
    working.yearBranch = date.yearBranch();
    working.month = date.month;
    working.day = date.day;
    working.hourBranch = date.hourBranch;
    working.upperNumber = working.yearBranch + working.month + working.day;
    working.lowerNumber = working.upperNumber + working.hourBranch;
    working.movingNumber = working.lowerNumber;
    working.upperTrigram = countedRemainder(working.upperNumber, 8);
    working.lowerTrigram = countedRemainder(working.lowerNumber, 8);
    working.movingLine = countedRemainder(working.movingNumber, 6);
    return working;
}

PlumBlossomWorking plumBlossomWorkingByNumbers(std::int64_t upper, std::int64_t lower,
                                               std::optional<int> hourBranch)
{
    PlumBlossomWorking working;
    working.upperNumber = upper;
    working.lowerNumber = lower;
    working.hourBranch = hourBranch.value_or(0);
    working.movingNumber = upper + lower + working.hourBranch;
    working.upperTrigram = countedRemainder(upper, 8);
    working.lowerTrigram = countedRemainder(lower, 8);
    working.movingLine = countedRemainder(working.movingNumber, 6);
    return working;
}

model::CastLines plumBlossomLines(const PlumBlossomWorking& working)
{
    return plumBlossomLines(working.upperTrigram, working.lowerTrigram, working.movingLine);
}

std::optional<PlumBlossomWorking> plumBlossomWorkingOf(CastForm form, const CastInput& input)
{
    if (form == CastForm::Moment)
        return plumBlossomWorkingByTime(input.lunarDate);
    if (form == CastForm::Numbers)
        return plumBlossomWorkingByNumbers(input.upper, input.lower, input.hourBranch);
    return std::nullopt;
}

std::string plumBlossomWorkingText(const PlumBlossomWorking& w)
{
    std::string text;
    if (w.byTime) {
        text = fillIn(translate("PlumBlossom", "年支%1 + 月%2 + 日%3 = %4 → 上卦 %5；"),
                      {branchWithNumber(w.yearBranch), number(w.month), number(w.day),
                       number(w.upperNumber), trigramText(w.upperTrigram)}) +
               fillIn(translate("PlumBlossom", "%1 + 时支%2 = %3 → 下卦 %4；"),
                      {number(w.upperNumber), branchWithNumber(w.hourBranch), number(w.lowerNumber),
                       trigramText(w.lowerTrigram)});
    } else {
        text = fillIn(translate("PlumBlossom", "上数 %1 → 上卦 %2；下数 %3 → 下卦 %4；"),
                      {number(w.upperNumber), trigramText(w.upperTrigram), number(w.lowerNumber),
                       trigramText(w.lowerTrigram)}) +
               number(w.upperNumber) + " + " + number(w.lowerNumber);
        if (w.hourBranch != 0)
            text += fillIn(translate("PlumBlossom", " + 时支%1"), {branchWithNumber(w.hourBranch)});
        text += fillIn(translate("PlumBlossom", " = %1，"), {number(w.movingNumber)});
    }
    return text + fillIn(translate("PlumBlossom", "%1 ÷ 6 余 %2 → 动%3爻"),
                         {number(w.movingNumber), number(w.movingNumber % 6),
                          translate("PlumBlossom",
                                    kLineNames[static_cast<std::size_t>(w.movingLine - 1)])});
}

model::CastLines plumBlossomLines(std::int64_t upper, std::int64_t lower, std::int64_t moving)
{
    const model::HexagramCode code =
        model::HexagramCode::fromTrigrams(trigramKeyOfNumber(lower), trigramKeyOfNumber(upper));
    const int movingLine = countedRemainder(moving, 6);
    model::CastLines lines;
    for (int line = 1; line <= 6; ++line) {
        const bool yang = code.isYang(line);
        const bool moves = line == movingLine;
        lines[std::size_t(line - 1)].value = yang ? (moves ? 9 : 7) : (moves ? 6 : 8);
    }
    return lines;
}

model::CastLines plumBlossomByTime(const LunarDate& date)
{
    return plumBlossomLines(plumBlossomWorkingByTime(date));
}

model::CastLines plumBlossomByNumbers(std::int64_t upper, std::int64_t lower)
{
    return plumBlossomLines(plumBlossomWorkingByNumbers(upper, lower));
}

} // namespace lumora::casting

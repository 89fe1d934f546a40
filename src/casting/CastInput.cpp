// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/CastInput.h"

#include "base/Translation.h"

#include "base/VisibleText.h"

#include <string>

namespace lumora::casting {

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The two numbers of "3,8"; the reason names the one refused.
Result<CastRequest> withNumbers(CastRequest request, std::string_view argument, bool given)
{
    const std::size_t comma = argument.find(',');
    if (!given || comma == std::string_view::npos)
        return fail(fillIn(translate("CastInput", "%1 需两个数，如 %1:3,8"),
                           {std::string(request.method->key)}));
    const Result<std::int64_t> upper = checkCastNumber(argument.substr(0, comma));
    const Result<std::int64_t> lower = checkCastNumber(argument.substr(comma + 1));
    if (!upper)
        return fail(fillIn(translate("CastInput", "上卦之数：%1"), {upper.error()}));
    if (!lower)
        return fail(fillIn(translate("CastInput", "下卦之数：%1"), {lower.error()}));
    request.input.upper = *upper;
    request.input.lower = *lower;
    return request;
}

} // namespace

Result<model::CastLines> checkHandValues(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (isSeparator(c))
            continue;
        if (c < '0' || c > '9')
            return fail(translate("CastInput", "只能输入数字 6、7、8、9，自初爻起，如 789968"));
        digits += c;
    }
    if (digits.empty())
        return fail(translate("CastInput", "请输入六爻之数，自初爻起，如 789968"));
    for (std::size_t i = 0; i < digits.size() && i < 6; ++i) {
        if (!model::isLineValue(digits[i] - '0'))
            return fail(fillIn(translate("CastInput", "第%1爻为 %2：每爻只能是 6、7、8、9"),
                               {std::to_string(i + 1), std::string(1, digits[i])}));
    }
    if (digits.size() != 6)
        return fail(fillIn(translate("CastInput", "需六爻之数，现有 %1 个"),
                           {std::to_string(digits.size())}));
    model::CastLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].value = digits[i] - '0';
    return lines;
}

Result<std::int64_t> checkCastNumber(std::string_view text)
{
    const std::string number = trimmed(text);
    if (number.empty())
        return fail(translate("CastInput", "请输入一个正整数"));
    for (const char c : number) {
        if (c < '0' || c > '9')
            return fail(translate("CastInput", "只能输入正整数"));
    }
    const std::size_t significant = number.find_first_not_of('0');
    if (significant == std::string::npos)
        return fail(translate("CastInput", "数字须大于 0"));
    // Counted by digits first, so that no conversion can overflow.
    if (number.size() - significant > 9)
        return fail(
            fillIn(translate("CastInput", "数字不得大于 %1"), {std::to_string(kMaxCastNumber)}));
    return std::int64_t{std::stoll(number.substr(significant))};
}

Result<CastRequest> checkCastRequest(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const bool given = colon != std::string_view::npos;
    const std::string_view key = text.substr(0, colon);
    const std::string_view argument = given ? text.substr(colon + 1) : std::string_view();
    CastRequest request;
    request.method = castingMethod(key);
    if (!request.method)
        return fail(fillIn(translate("CastInput", "未知的起卦法 %1：可用 %2"),
                           {echoed(key), castUsages()}));
    switch (request.method->form) {
    case CastForm::RandomLines:
    case CastForm::Moment:
        if (given)
            return fail(fillIn(translate("CastInput", "%1 不带参数"), {echoed(key)}));
        return request;
    case CastForm::Numbers:
        return withNumbers(request, argument, given);
    case CastForm::HandValues: {
        Result<model::CastLines> lines = checkHandValues(argument);
        if (!lines)
            return fail(lines.error());
        request.input.hand = *lines;
        return request;
    }
    }
    return fail(fillIn(translate("CastInput", "未知的起卦法 %1"), {echoed(key)}));
}

std::string castUsages()
{
    std::string usages;
    for (const CastingMethod& method : castingMethods())
        usages += (usages.empty() ? "" : translate("CastInput", "、")) + usageOf(method);
    return usages;
}

} // namespace lumora::casting

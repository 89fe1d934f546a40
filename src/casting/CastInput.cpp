#include "casting/CastInput.h"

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

} // namespace

Checked<CastLines> checkHandValues(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (isSeparator(c))
            continue;
        if (c < '0' || c > '9')
            return {std::nullopt, "只能输入数字 6、7、8、9，自初爻起，如 789968"};
        digits += c;
    }
    if (digits.empty())
        return {std::nullopt, "请输入六爻之数，自初爻起，如 789968"};
    for (std::size_t i = 0; i < digits.size() && i < 6; ++i) {
        if (!model::isLineValue(digits[i] - '0'))
            return {std::nullopt,
                    "第" + std::to_string(i + 1) + "爻为 " + digits[i] + "：每爻只能是 6、7、8、9"};
    }
    if (digits.size() != 6)
        return {std::nullopt, "需六爻之数，现有 " + std::to_string(digits.size()) + " 个"};
    CastLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].value = digits[i] - '0';
    return {lines, {}};
}

Checked<std::int64_t> checkCastNumber(std::string_view text)
{
    const std::string number = trimmed(text);
    if (number.empty())
        return {std::nullopt, "请输入一个正整数"};
    for (const char c : number) {
        if (c < '0' || c > '9')
            return {std::nullopt, "只能输入正整数"};
    }
    const std::size_t significant = number.find_first_not_of('0');
    if (significant == std::string::npos)
        return {std::nullopt, "数字须大于 0"};
    // Counted by digits first, so that no conversion can overflow.
    if (number.size() - significant > 9)
        return {std::nullopt, "数字不得大于 " + std::to_string(kMaxCastNumber)};
    return {std::stoll(number.substr(significant)), {}};
}

Checked<CastRequest> checkCastRequest(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::string_view key = text.substr(0, colon);
    const std::string_view argument =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    const std::optional<Method> method = methodFromKey(key);
    if (!method)
        return {std::nullopt, "未知的起卦法 " + std::string(key) +
                                  "：可用 coins、yarrow、time、numbers:上,下、hand:六爻之数"};
    CastRequest request;
    request.method = *method;
    const bool takesArgument = *method == Method::Numbers || *method == Method::Hand;
    if (!takesArgument) {
        if (colon != std::string_view::npos)
            return {std::nullopt, std::string(key) + " 不带参数"};
        return {request, {}};
    }
    if (*method == Method::Hand) {
        Checked<CastLines> lines = checkHandValues(argument);
        if (!lines.value)
            return {std::nullopt, lines.reason};
        request.handLines = *lines.value;
        return {request, {}};
    }
    const std::size_t comma = argument.find(',');
    if (colon == std::string_view::npos || comma == std::string_view::npos)
        return {std::nullopt, "numbers 需两个数，如 numbers:3,8"};
    const Checked<std::int64_t> upper = checkCastNumber(argument.substr(0, comma));
    const Checked<std::int64_t> lower = checkCastNumber(argument.substr(comma + 1));
    if (!upper.value)
        return {std::nullopt, "上卦之数：" + upper.reason};
    if (!lower.value)
        return {std::nullopt, "下卦之数：" + lower.reason};
    request.upper = *upper.value;
    request.lower = *lower.value;
    return {request, {}};
}

} // namespace lumora::casting

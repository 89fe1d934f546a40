// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/Cast.h"

namespace lumora::casting {

namespace {

struct MethodRow
{
    Method method;
    std::string_view key;
    std::string_view name;
};

constexpr MethodRow kMethods[] = {
    {Method::Coins, "coins", "三钱法"},          {Method::Yarrow, "yarrow", "大衍筮法"},
    {Method::Time, "time", "梅花易数·时间起卦"}, {Method::Numbers, "numbers", "梅花易数·数字起卦"},
    {Method::Hand, "hand", "手动输入"},
};

const MethodRow& rowOf(Method method)
{
    for (const MethodRow& row : kMethods) {
        if (row.method == method)
            return row;
    }
    return kMethods[0];
}

} // namespace

std::string_view methodKey(Method method)
{
    return rowOf(method).key;
}

std::optional<Method> methodFromKey(std::string_view key)
{
    for (const MethodRow& row : kMethods) {
        if (row.key == key)
            return row.method;
    }
    return std::nullopt;
}

std::string_view methodName(Method method)
{
    return rowOf(method).name;
}

bool isRandomMethod(Method method)
{
    return method == Method::Coins || method == Method::Yarrow;
}

} // namespace lumora::casting

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/HexagramNames.h"

#include "model/Trigrams.h"

#include <map>

namespace lumora::chart {

namespace {

// The short names by code (bottom line first), as the shipped texts give them.
const std::map<std::string, std::string_view>& names()
{
    static const std::map<std::string, std::string_view> table = {
        {"111111", "乾"},   {"000000", "坤"},   {"100010", "屯"},   {"010001", "蒙"},
        {"111010", "需"},   {"010111", "讼"},   {"010000", "师"},   {"000010", "比"},
        {"111011", "小畜"}, {"110111", "履"},   {"111000", "泰"},   {"000111", "否"},
        {"101111", "同人"}, {"111101", "大有"}, {"001000", "谦"},   {"000100", "豫"},
        {"100110", "随"},   {"011001", "蛊"},   {"110000", "临"},   {"000011", "观"},
        {"100101", "噬嗑"}, {"101001", "贲"},   {"000001", "剥"},   {"100000", "复"},
        {"100111", "无妄"}, {"111001", "大畜"}, {"100001", "颐"},   {"011110", "大过"},
        {"010010", "坎"},   {"101101", "离"},   {"001110", "咸"},   {"011100", "恒"},
        {"001111", "遁"},   {"111100", "大壮"}, {"000101", "晋"},   {"101000", "明夷"},
        {"101011", "家人"}, {"110101", "睽"},   {"001010", "蹇"},   {"010100", "解"},
        {"110001", "损"},   {"100011", "益"},   {"111110", "夬"},   {"011111", "姤"},
        {"000110", "萃"},   {"011000", "升"},   {"010110", "困"},   {"011010", "井"},
        {"101110", "革"},   {"011101", "鼎"},   {"100100", "震"},   {"001001", "艮"},
        {"001011", "渐"},   {"110100", "归妹"}, {"101100", "丰"},   {"001101", "旅"},
        {"011011", "巽"},   {"110110", "兑"},   {"010011", "涣"},   {"110010", "节"},
        {"110011", "中孚"}, {"001100", "小过"}, {"101010", "既济"}, {"010101", "未济"},
    };
    return table;
}

} // namespace

std::string hexagramName(const model::HexagramCode& code)
{
    const auto found = names().find(code.text());
    return found == names().end() ? std::string() : std::string(found->second);
}

std::string hexagramFullName(const model::HexagramCode& code)
{
    const std::string name = hexagramName(code);
    if (name.empty())
        return {};
    const std::string upper = model::upperTrigramName(code);
    const std::string lower = model::lowerTrigramName(code);
    // The pure hexagrams read "乾为天"; the others upper image, lower image, name.
    if (upper == lower)
        return name + "为" + upper;
    return upper + lower + name;
}

} // namespace lumora::chart

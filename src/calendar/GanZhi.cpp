// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/GanZhi.h"

#include "base/Translation.h"

namespace lumora::calendar {

namespace {

constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊",
                                                     "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 5> kElements = {
    QT_TRANSLATE_NOOP("Chart", "木"), QT_TRANSLATE_NOOP("Chart", "火"),
    QT_TRANSLATE_NOOP("Chart", "土"), QT_TRANSLATE_NOOP("Chart", "金"),
    QT_TRANSLATE_NOOP("Chart", "水")};
constexpr std::array<Element, 12> kBranchElements = {
    Element::Water, Element::Earth, Element::Wood,  Element::Wood,  Element::Earth, Element::Fire,
    Element::Fire,  Element::Earth, Element::Metal, Element::Metal, Element::Earth, Element::Water,
};

int wrap(int value, int divisor)
{
    return (value % divisor + divisor) % divisor;
}

Element elementAt(int index)
{
    return static_cast<Element>(wrap(index, 5));
}

} // namespace

std::string_view elementName(Element element)
{
    return kElements[static_cast<std::size_t>(element)];
}

Element elementGeneratedBy(Element element)
{
    return elementAt(static_cast<int>(element) + 1);
}

Element elementOvercomeBy(Element element)
{
    return elementAt(static_cast<int>(element) + 2);
}

std::string_view stemName(int stem)
{
    return kStems[static_cast<std::size_t>(wrap(stem, 10))];
}

std::string_view branchName(int branch)
{
    return kBranches[static_cast<std::size_t>(wrap(branch, 12))];
}

Element stemElement(int stem)
{
    return elementAt(wrap(stem, 10) / 2);
}

Element branchElement(int branch)
{
    return kBranchElements[static_cast<std::size_t>(wrap(branch, 12))];
}

GanZhi GanZhi::fromCycleIndex(int index)
{
    const int wrapped = wrap(index, 60);
    return {wrapped % 10, wrapped % 12};
}

int GanZhi::cycleIndex() const
{
    // The index i with i ≡ stem (mod 10) and i ≡ branch (mod 12).
    return wrap(6 * stem - 5 * branch, 60);
}

std::string GanZhi::name() const
{
    return std::string(stemName(stem)) + std::string(branchName(branch));
}

std::array<int, 2> emptyBranchesOf(GanZhi day)
{
    // The 旬 begins with 甲 on the branch `day.branch - day.stem`; its ten days
    // reach the branch before that one + 10, leaving the next two.
    const int first = wrap(day.branch - day.stem + 10, 12);
    return {first, wrap(first + 1, 12)};
}

int clashingBranch(int branch)
{
    return wrap(branch + 6, 12);
}

} // namespace lumora::calendar

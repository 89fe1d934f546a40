// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/GanZhi.h"

#include <gtest/gtest.h>

using namespace lumora::calendar;

namespace {

std::string emptyText(GanZhi day)
{
    const auto empty = emptyBranchesOf(day);
    return std::string(branchName(empty[0])) + std::string(branchName(empty[1]));
}

// Each 旬 of the cycle leaves two branches empty: 甲子旬 戌亥, 甲戌旬 申酉,
// 甲申旬 午未, 甲午旬 辰巳, 甲辰旬 寅卯, 甲寅旬 子丑.
TEST(GanZhi, EachTenDaysLeaveTheirTwoBranchesEmpty)
{
    const struct
    {
        int cycleIndex;
        const char* name;
        const char* empty;
    } cases[] = {
        {0, "甲子", "戌亥"},  {9, "癸酉", "戌亥"},  {10, "甲戌", "申酉"}, {20, "甲申", "午未"},
        {30, "甲午", "辰巳"}, {40, "甲辰", "寅卯"}, {52, "丙辰", "子丑"}, {59, "癸亥", "子丑"},
    };
    for (const auto& c : cases) {
        const GanZhi day = GanZhi::fromCycleIndex(c.cycleIndex);
        EXPECT_EQ(day.name(), c.name);
        EXPECT_EQ(day.cycleIndex(), c.cycleIndex);
        EXPECT_EQ(emptyText(day), c.empty) << c.name;
    }
    EXPECT_EQ(GanZhi::fromCycleIndex(-1).name(), "癸亥");
    EXPECT_EQ(GanZhi::fromCycleIndex(60).name(), "甲子");
}

TEST(GanZhi, ElementsOfStemsAndBranchesAndTheirCycles)
{
    const char* stems = "木木火火土土金金水水";
    const char* branches = "水土木木土火火土金金土水";
    std::string stemText, branchText;
    for (int stem = 0; stem < 10; ++stem)
        stemText += elementName(stemElement(stem));
    for (int branch = 0; branch < 12; ++branch)
        branchText += elementName(branchElement(branch));
    EXPECT_EQ(stemText, stems);
    EXPECT_EQ(branchText, branches);

    const struct
    {
        Element element;
        Element generates;
        Element overcomes;
    } cycles[] = {
        {Element::Wood, Element::Fire, Element::Earth},
        {Element::Fire, Element::Earth, Element::Metal},
        {Element::Earth, Element::Metal, Element::Water},
        {Element::Metal, Element::Water, Element::Wood},
        {Element::Water, Element::Wood, Element::Fire},
    };
    for (const auto& c : cycles) {
        EXPECT_EQ(elementGeneratedBy(c.element), c.generates) << elementName(c.element);
        EXPECT_EQ(elementOvercomeBy(c.element), c.overcomes) << elementName(c.element);
    }
    EXPECT_EQ(branchName(clashingBranch(0)), "午");
    EXPECT_EQ(branchName(clashingBranch(4)), "戌");
    EXPECT_EQ(branchName(clashingBranch(11)), "巳");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/HexagramNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace lumora;
using namespace lumora::chart;

namespace {

// The names agree with the shipped texts, hexagram by hexagram.
TEST(HexagramNames, AgreeWithTheTexts)
{
    std::ifstream file(LUMORA_SOURCE_DIR "/data/hexagrams.json");
    ASSERT_TRUE(file);
    const nlohmann::json hexagrams = nlohmann::json::parse(file);
    ASSERT_EQ(hexagrams.size(), 64u);
    for (const auto& hexagram : hexagrams) {
        const model::HexagramCode code(hexagram.at("code").get<std::string>());
        EXPECT_EQ(hexagramName(code), hexagram.at("name").get<std::string>()) << code;
        EXPECT_EQ(hexagramFullName(code), hexagram.at("full_name").get<std::string>()) << code;
    }
    EXPECT_EQ(hexagramName("0101"), "");
    EXPECT_EQ(hexagramFullName("x"), "");
}

} // namespace

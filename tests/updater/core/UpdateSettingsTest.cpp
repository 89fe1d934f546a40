// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/UpdateSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using lumora::update::readUpdateSettings;

namespace {

struct SettingsCase
{
    const char* name;
    const char* content; // nullptr: no file
    std::string address;
    std::string version;
};

class UpdateSettingsTest : public ::testing::TestWithParam<SettingsCase>
{
protected:
    fs::path runDir() const
    {
        const fs::path dir = fs::path(LUMORA_TEST_TMP) / "settings" /
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }
};

TEST_P(UpdateSettingsTest, ReadsWhatTheProfileReaderWould)
{
    const SettingsCase& c = GetParam();
    const fs::path dir = runDir();
    if (c.content != nullptr)
        std::ofstream(dir / "update.ini", std::ios::binary) << c.content;
    const auto settings = readUpdateSettings(dir / "update.ini");
    EXPECT_EQ(settings.address, c.address);
    EXPECT_EQ(settings.installedVersion, c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateSettingsTest,
    ::testing::Values(
        SettingsCase{"NoFile", nullptr, "", ""},
        SettingsCase{"Written", "[更新]\n地址=http://h/update/\n版本号=1.0.0.1\n",
                     "http://h/update/", "1.0.0.1"},
        SettingsCase{"BlanksTrimmed", "[更新]\n地址 =   http://h/u/  \n版本号=\t1.0.0.1 \t\n",
                     "http://h/u/", "1.0.0.1"},
        SettingsCase{"NoVersionKey", "[更新]\n地址=http://h/\n", "http://h/", ""},
        SettingsCase{"OtherSectionOnly", "[其他]\n地址=http://x/\n版本号=9\n", "", ""},
        SettingsCase{"OtherSectionsIgnored",
                     "; comment\n[其他]\n地址=http://x/\n[更新]\n版本号=2\n[尾]\n版本号=3\n", "",
                     "2"},
        SettingsCase{"EmptyFile", "", "", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(UpdateSettingsLimit, LongValueIsCutWithoutSplittingACharacter)
{
    const fs::path dir = fs::path(LUMORA_TEST_TMP) / "settings-long";
    fs::create_directories(dir);
    std::string value = "a";
    for (int i = 0; i < 5000; ++i)
        value += "中"; // three bytes each
    std::ofstream(dir / "update.ini", std::ios::binary) << "[更新]\n地址=" << value << "\n";
    const std::string address = readUpdateSettings(dir / "update.ini").address;
    // 10239 bytes fit; 1 + 3 * 3412 = 10237 is the last whole character.
    EXPECT_EQ(address.size(), 10237u);
    EXPECT_EQ(address, value.substr(0, 10237));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/UpdateSettingsWriter.h"

#include "lumora/BuildConfig.h"
#include "updater/core/UpdateSettings.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using lumora::app::writeUpdateSettings;
using lumora::test::readFile;
using lumora::test::writeFile;
using namespace std::string_literals;

namespace {

fs::path freshDir(const std::string& name)
{
    return lumora::test::freshDirectory(LUMORA_TEST_TMP, name);
}

// The text with {A} and {V} standing for the values the build writes.
std::string expand(std::string text)
{
    for (const auto& [mark, value] :
         {std::pair<std::string, std::string>{"{A}", lumora::config::kUpdateAddress},
          {"{V}", lumora::config::kVersion}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), value);
    return text;
}

struct LayoutCase
{
    const char* name;
    const char* before; // nullptr: no update.ini yet
    const char* after;  // byte for byte, after one start and after ten
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateIniLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(UpdateIniLayoutTest, OnlyOurValuesChange)
{
    const fs::path dir = freshDir(GetParam().name);
    if (GetParam().before)
        writeFile(dir / "update.ini", GetParam().before);

    writeUpdateSettings(dir);
    EXPECT_EQ(readFile(dir / "update.ini"), expand(GetParam().after)) << "after one start";
    for (int start = 2; start <= 10; ++start)
        writeUpdateSettings(dir);
    EXPECT_EQ(readFile(dir / "update.ini"), expand(GetParam().after)) << "after ten starts";

    const auto settings = lumora::update::readUpdateSettings(dir / "update.ini");
    EXPECT_EQ(settings.address, lumora::config::kUpdateAddress);
    EXPECT_EQ(settings.installedVersion, lumora::config::kVersion);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left beside";
}

const LayoutCase kLayouts[] = {
    {"NoFileYet", nullptr, "[更新]\n地址={A}\n版本号={V}\n"},
    {"BlankLinesAndCommentsBetweenSections",
     "; 用户的注释\n\n[其他]\n键=值\n\n\n[更新]\n; "
     "说明\n地址=http://old/\n版本号=0.9\n额外=保留\n\n"
     "[最后]\n# 另一种注释\nx=1\n",
     "; 用户的注释\n\n[其他]\n键=值\n\n\n[更新]\n; 说明\n地址={A}\n版本号={V}\n额外=保留\n\n"
     "[最后]\n# 另一种注释\nx=1\n"},
    {"WindowsLineEndings", "[更新]\r\n地址=http://old/\r\n\r\n[其他]\r\n键=值\r\n",
     "[更新]\r\n地址={A}\r\n版本号={V}\r\n\r\n[其他]\r\n键=值\r\n"},
    {"SpacesAroundTheEqualsSign", "[ 更新 ]\n  地址 = http://old/\n版本号 =0.9\n",
     "[ 更新 ]\n  地址 = {A}\n版本号 ={V}\n"},
    {"NoSectionAndNoFinalLineBreak", "[其他]\n键=值",
     "[其他]\n键=值\n[更新]\n地址={A}\n版本号={V}\n"},
    {"MissingKeyGoesAfterTheLastEntry", "[更新]\n版本号=0.9\n\n; 下一节\n[其他]\n",
     "[更新]\n版本号={V}\n地址={A}\n\n; 下一节\n[其他]\n"},
    {"EmptySection", "[更新]\n\n[其他]\n", "[更新]\n地址={A}\n版本号={V}\n\n[其他]\n"},
    {"KeyTwiceBothCurrent", "[更新]\n地址=a\n地址=b\n版本号=0.9\n",
     "[更新]\n地址={A}\n地址={A}\n版本号={V}\n"},
    {"SameKeysInOtherSectionsStay", "[其他]\n地址=别处\n[更新]\n地址=old\n版本号=0.9\n",
     "[其他]\n地址=别处\n[更新]\n地址={A}\n版本号={V}\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[更新]\n地址=old\n版本号=0.9\n",
     "\xEF\xBB\xBF[更新]\n地址={A}\n版本号={V}\n"},
    {"CarriageReturnsAlone", "[更新]\r地址=old\r[其他]\r",
     "[更新]\r地址={A}\r版本号={V}\r[其他]\r"},
    {"BracketWithoutItsEnd", "[更新]\n地址=old\n[其他\n版本号=别处\n",
     "[更新]\n地址={A}\n版本号={V}\n[其他\n版本号=别处\n"},
    {"AlreadyCurrent", "[更新]\n地址={A}\n版本号={V}\n\n", "[更新]\n地址={A}\n版本号={V}\n\n"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, UpdateIniLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(UpdateSettingsWriter, AlreadyCurrentFileIsNotWrittenAgain)
{
    const fs::path dir = freshDir("current");
    writeFile(dir / "update.ini", expand("[更新]\n地址={A}\n版本号={V}\n"));
    fs::last_write_time(dir / "update.ini", fs::file_time_type());

    writeUpdateSettings(dir);
    EXPECT_EQ(fs::last_write_time(dir / "update.ini"), fs::file_time_type());
}

TEST(UpdateSettingsWriter, FileTheUpdaterCannotReadOurValuesFromIsLeftAlone)
{
    const std::pair<const char*, std::string> cases[] = {
        {"zero byte", "[更新]\n地址=old\n\0\n"s},
        // The reader takes a "[" alone on its line together with the next line.
        {"lone bracket", "[\n[更新]\n地址=old\n"},
    };
    for (const auto& [name, text] : cases) {
        const fs::path dir = freshDir(std::string("left-alone-") + name);
        writeFile(dir / "update.ini", text);

        writeUpdateSettings(dir);
        EXPECT_EQ(readFile(dir / "update.ini"), text) << name;
    }
}

TEST(UpdateSettingsWriter, FileKeepsItsPermissions)
{
    const fs::path dir = freshDir("mode");
    writeFile(dir / "update.ini", "[更新]\n地址=old\n");
    ASSERT_EQ(::chmod((dir / "update.ini").c_str(), 0600), 0);

    writeUpdateSettings(dir);
    struct stat info
    {
    };
    ASSERT_EQ(::stat((dir / "update.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(lumora::update::readUpdateSettings(dir / "update.ini").address,
              lumora::config::kUpdateAddress);
}

TEST(UpdateSettingsWriter, ReadOnlyFileIsLeftAlone)
{
    const fs::path dir = freshDir("read-only");
    const std::string mine = "[更新]\n地址=http://mine/\n版本号=0.9\n";
    writeFile(dir / "update.ini", mine);
    ASSERT_EQ(::chmod((dir / "update.ini").c_str(), 0444), 0);

    writeUpdateSettings(dir);
    EXPECT_EQ(readFile(dir / "update.ini"), mine);
}

TEST(UpdateSettingsWriter, UnwritableRunDirectoryIsIgnored)
{
    for (const bool withFile : {false, true}) {
        const fs::path dir = freshDir(withFile ? "unwritable-with-file" : "unwritable");
        if (withFile)
            writeFile(dir / "update.ini", "[更新]\n地址=old\n");
        const lumora::test::UnwritableDirectory readOnly(dir);
        if (!readOnly.ok())
            GTEST_SKIP() << "cannot make a directory unwritable here";

        writeUpdateSettings(dir);
        EXPECT_EQ(readFile(dir / "update.ini"), withFile ? "[更新]\n地址=old\n" : "");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
                  withFile ? 1 : 0);
    }
}

TEST(UpdateSettingsWriter, MissingRunDirectoryIsIgnored)
{
    const fs::path dir = freshDir("gone") / "missing";
    writeUpdateSettings(dir);
    EXPECT_FALSE(fs::exists(dir));
}

} // namespace

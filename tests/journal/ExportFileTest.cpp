// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ExportFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>

using namespace lumora;

namespace {

namespace fs = std::filesystem;

struct TargetCase
{
    const char* name;
    // Makes what stands at the export's name before it is written.
    std::function<void(const fs::path& at)> make;
    const char* refusal; // nullptr: written
    fs::file_type typeAfter;
};

class ExportTargets : public ::testing::TestWithParam<TargetCase>
{
};

fs::perms modeOf(const fs::path& file)
{
    return fs::status(file).permissions() & fs::perms::mask;
}

TEST_P(ExportTargets, OnlyANewNameOrAWritableRegularFileIsWritten)
{
    const TargetCase& c = GetParam();
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, c.name);
    const fs::path at = dir / "export.md";
    c.make(at);
    const fs::file_type before = fs::status(at).type();
    const std::string kept = fs::is_regular_file(at) ? test::readFile(at) : std::string();
    const fs::perms mode = fs::exists(at) ? modeOf(at) : fs::perms::none;

    const Result<void> written = journal::replaceFile(at, "# 占卜记录\n");
    if (c.refusal) {
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.error().find(c.refusal), std::string::npos) << written.error();
        EXPECT_EQ(fs::status(at).type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(test::readFile(at), kept);
        }
    } else {
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(test::readFile(at), "# 占卜记录\n");
        if (mode != fs::perms::none) {
            EXPECT_EQ(modeOf(at), mode) << "a replaced file keeps its permissions";
        }
    }
    EXPECT_EQ(fs::status(at).type(), c.typeAfter);
    // Nothing is left beside it.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

void nothing(const fs::path&) {}

void privateFile(const fs::path& at)
{
    test::writeFile(at, "old");
    fs::permissions(at, fs::perms::owner_read | fs::perms::owner_write);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ExportTargets,
    ::testing::Values(
        TargetCase{"new_name", nothing, nullptr, fs::file_type::regular},
        TargetCase{"private_file", privateFile, nullptr, fs::file_type::regular},
        TargetCase{"read_only_file",
                   [](const fs::path& at) {
                       test::writeFile(at, "old");
                       fs::permissions(at, fs::perms::owner_read | fs::perms::group_read |
                                               fs::perms::others_read);
                   },
                   "只读", fs::file_type::regular},
        TargetCase{"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                   "不是一个普通文件", fs::file_type::fifo},
        TargetCase{"folder", [](const fs::path& at) { fs::create_directory(at); },
                   "不是一个普通文件", fs::file_type::directory},
        TargetCase{"link_to_a_fifo",
                   [](const fs::path& at) {
                       ASSERT_EQ(::mkfifo((at.string() + ".fifo").c_str(), 0600), 0);
                       fs::create_symlink(at.filename().string() + ".fifo", at);
                   },
                   "不是一个普通文件", fs::file_type::fifo},
        // A link is followed: the file it names is written, the link stays.
        TargetCase{"link_to_a_file",
                   [](const fs::path& at) {
                       privateFile(at.string() + ".real");
                       fs::create_symlink(at.filename().string() + ".real", at);
                   },
                   nullptr, fs::file_type::regular}),
    [](const ::testing::TestParamInfo<TargetCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(ExportTargets, ALinkStaysALink)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "link_stays");
    test::writeFile(dir / "real.md", "old");
    fs::create_symlink("real.md", dir / "export.md");
    ASSERT_TRUE(journal::replaceFile(dir / "export.md", "new").ok());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "export.md")));
    EXPECT_EQ(test::readFile(dir / "real.md"), "new");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/FontConfigWarmUp.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace lumora::app {
namespace {

using test::setOrUnset;

const std::filesystem::path kFontsDir = std::filesystem::path(LUMORA_RUN_DIR) / "fonts";

// The files of every face of family that the current configuration lists.
std::set<std::string> filesOf(const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, objects);
    std::set<std::string> files;
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.insert(reinterpret_cast<const char*>(file));
    }
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

std::set<std::string> lumoraSongIn(const std::filesystem::path& dir)
{
    return {(dir / "LumoraSong-Bold.otf").string(), (dir / "LumoraSong-Regular.otf").string()};
}

struct Launch
{
    const char* label;
    const char* startupId; // nullptr: unset
    const char* activationToken;
    bool helperExpected;
};

class FontConfigWarmUpTest : public ::testing::TestWithParam<Launch>
{
};

// Qt removes a launcher's id from the environment while it starts; fontconfig
// must not read the environment on the helper thread meanwhile. Either way the
// configuration is loaded by the time wait() returns, Lumora's faces with it.
TEST_P(FontConfigWarmUpTest, LoadsAheadOnlyWhenTheEnvironmentStaysAsItIs)
{
    const Launch& launch = GetParam();
    setOrUnset("DESKTOP_STARTUP_ID", launch.startupId);
    setOrUnset("XDG_ACTIVATION_TOKEN", launch.activationToken);
    std::setlocale(LC_ALL, "C");
    setenv("LC_ALL", "C.UTF-8", 1);
    FontConfigWarmUp warmUp(kFontsDir);
    EXPECT_EQ(warmUp.started(), launch.helperExpected);
    if (warmUp.started()) {
        // Set before the helper reads numbers, not by the application under it.
        EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C.UTF-8");
    }
    warmUp.wait();
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(filesOf("Lumora Song"), lumoraSongIn(kFontsDir));
    // The system's fonts stay.
    EXPECT_FALSE(filesOf("Noto Serif CJK SC").empty());
}

INSTANTIATE_TEST_SUITE_P(Launches, FontConfigWarmUpTest,
                         ::testing::Values(Launch{"Plain", nullptr, nullptr, true},
                                           Launch{"StartupNotification", "lumora-1_TIME0", nullptr,
                                                  false},
                                           Launch{"WaylandActivation", nullptr, "token", false},
                                           Launch{"EmptyStartupId", "", nullptr, false}),
                         [](const ::testing::TestParamInfo<Launch>& testCase) {
                             return std::string(testCase.param.label);
                         });

// The folder goes into the configuration as XML text: a name with the
// characters that markup gives a meaning to is still that folder.
TEST(FontConfigurationTest, TakesAFolderWhoseNameHasMarkupCharacters)
{
    const std::filesystem::path dir =
        test::freshDirectory(std::filesystem::temp_directory_path(), "fonts <&> \"dir\"");
    for (const char* file : {"LumoraSong-Regular.otf", "LumoraSong-Bold.otf"})
        std::filesystem::copy_file(kFontsDir / file, dir / file);
    ASSERT_TRUE(loadFontConfiguration(dir));
    EXPECT_EQ(filesOf("Lumora Song"), lumoraSongIn(dir));
    std::filesystem::remove_all(dir);
}

// Without the folder the system's configuration loads as it is.
TEST(FontConfigurationTest, LoadsTheSystemsFontsWithoutTheFolder)
{
    ASSERT_TRUE(loadFontConfiguration(std::filesystem::temp_directory_path() / "no-such-fonts"));
    EXPECT_TRUE(filesOf("Lumora Song").empty());
    EXPECT_FALSE(filesOf("Noto Serif CJK SC").empty());
}

} // namespace
} // namespace lumora::app

#include "app/FontConfigWarmUp.h"
#include "support/TestEnvironment.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace lumora::app {
namespace {

using test::setOrUnset;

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
// must not read the environment on the helper thread meanwhile.
TEST_P(FontConfigWarmUpTest, LoadsAheadOnlyWhenTheEnvironmentStaysAsItIs)
{
    const Launch& launch = GetParam();
    setOrUnset("DESKTOP_STARTUP_ID", launch.startupId);
    setOrUnset("XDG_ACTIVATION_TOKEN", launch.activationToken);
    std::setlocale(LC_ALL, "C");
    setenv("LC_ALL", "C.UTF-8", 1);
    FontConfigWarmUp warmUp;
    EXPECT_EQ(warmUp.started(), launch.helperExpected);
    if (warmUp.started()) {
        // Set before the helper reads numbers, not by the application under it.
        EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C.UTF-8");
    }
    warmUp.wait();
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("XDG_ACTIVATION_TOKEN");
    // Loaded and usable by whoever asks next.
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    EXPECT_NE(fonts, nullptr);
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

} // namespace
} // namespace lumora::app

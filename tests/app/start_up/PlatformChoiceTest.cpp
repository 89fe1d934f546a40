// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/PlatformChoice.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace lumora::app {
namespace {

using test::setOrUnset;

struct Environment
{
    const char* label;
    const char* platform; // nullptr: unset
    const char* session;
    const char* waylandDisplay;
    const char* expected; // nullptr: left unset
};

class PlatformChoiceTest : public ::testing::TestWithParam<Environment>
{
};

TEST_P(PlatformChoiceTest, ChoosesXcbOnlyOnWaylandWithoutAUserChoice)
{
    const Environment& e = GetParam();
    setOrUnset("QT_QPA_PLATFORM", e.platform);
    setOrUnset("XDG_SESSION_TYPE", e.session);
    setOrUnset("WAYLAND_DISPLAY", e.waylandDisplay);
    preferX11OnWayland();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (e.expected)
        EXPECT_STREQ(platform, e.expected);
    else
        EXPECT_EQ(platform, nullptr);
}

TEST(PlatformFallbackNoteTest, SaidOnlyWhenTheWaylandFallbackWasTaken)
{
    setOrUnset("QT_QPA_PLATFORM", "xcb;wayland");
    EXPECT_EQ(platformFallbackNote("xcb"), "");
    EXPECT_NE(platformFallbackNote("wayland").find("XWayland"), std::string::npos);
    // A platform the user chose is never reported.
    setOrUnset("QT_QPA_PLATFORM", "wayland");
    EXPECT_EQ(platformFallbackNote("wayland"), "");
    setOrUnset("QT_QPA_PLATFORM", nullptr);
    EXPECT_EQ(platformFallbackNote("offscreen"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoiceTest,
    ::testing::Values(Environment{"wayland_session", nullptr, "wayland", nullptr, "xcb;wayland"},
                      Environment{"wayland_display", nullptr, nullptr, "wayland-0", "xcb;wayland"},
                      Environment{"user_choice_kept", "wayland", "wayland", "wayland-0", "wayland"},
                      Environment{"empty_choice_is_none", "", "wayland", nullptr, "xcb;wayland"},
                      Environment{"x11_untouched", nullptr, "x11", nullptr, nullptr},
                      Environment{"nothing_known", nullptr, nullptr, "", nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace lumora::app

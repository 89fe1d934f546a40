// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/gui/UpdateProgressWindow.h"
#include "PackageFixture.h"
#include "UpdateRunDirectory.h"
#include "updater/gui/ProgressClock.h"
#include "updater/gui/ProgressDisplay.h"
#include "updater/session/UpdateSession.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A tick the test gives by hand.
class ManualClock final : public ProgressClock
{
public:
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    void tick()
    {
        if (m_running)
            emit ticked();
    }

private:
    bool m_running = false;
};

fs::path folderOfThisTest()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name());
}

UpdateManifest manifestFor(test::UpdateRunDirectory& dir, const std::string& path)
{
    UpdateManifest manifest;
    manifest.downloadAddress = path.empty() ? std::string() : dir.server().address(path);
    manifest.signature = dir.signature();
    return manifest;
}

// A window over a session whose package address is empty: no transfer starts.
class UpdateProgressWindowTest : public ::testing::Test
{
protected:
    ManualClock& clock() { return *static_cast<ManualClock*>(m_window.clock()); }

    test::UpdateRunDirectory m_dir{folderOfThisTest()};
    UpdateSession m_session{m_dir.options(), manifestFor(m_dir, "")};
    UpdateProgressWindow m_window{m_session, std::make_unique<ManualClock>()};
};

TEST_F(UpdateProgressWindowTest, HasTheDesignedLook)
{
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("更新"));
    EXPECT_EQ(m_window.size(), QSize(333, 64)); // no frame on the offscreen platform
    EXPECT_FALSE(m_window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(m_window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(m_window.windowFlags() & Qt::WindowTitleHint);
    ASSERT_EQ(m_window.进度条1, m_window.findChild<QProgressBar*>(QStringLiteral("进度条1")));
    EXPECT_EQ(m_window.进度条1->geometry(), QRect(8, 7, 312, 20));
    EXPECT_EQ(m_window.进度条1->minimum(), 0);
    EXPECT_EQ(m_window.进度条1->maximum(), 100);
    EXPECT_EQ(m_window.进度条1->value(), 0);
    EXPECT_EQ(m_window.进度条1->accessibleName(), QStringLiteral("下载进度"));
}

TEST(UpdateProgressWindowClock, TheDesignsTimerTicksEverySecondFromTheWindowsCreation)
{
    test::UpdateRunDirectory dir(folderOfThisTest());
    UpdateSession session(dir.options(), manifestFor(dir, ""));
    const UpdateProgressWindow window(session);
    const auto* timer = window.findChild<QTimer*>(QStringLiteral("时钟"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isSingleShot());
    // The first tick comes one interval after the creation, not at it.
    EXPECT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), 900);
}

TEST_F(UpdateProgressWindowTest, EachTickShowsTheSpeedAndTheBar)
{
    m_window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("更新")) << "no tick before the first second";
    clock().tick();
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("下载速度：0KB/秒 "));
    EXPECT_EQ(m_window.进度条1->value(), 0);
}

TEST_F(UpdateProgressWindowTest, EscapeClosesTheWindowAndStopsTheTicks)
{
    m_window.show();
    QTest::keyClick(&m_window, Qt::Key_Escape);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_window.result().end, SessionEnd::Cancelled);
    clock().tick();
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("更新"));
}

TEST_F(UpdateProgressWindowTest, PositionOutsideTheRangeIsDrawnAtTheNearerBound)
{
    const std::pair<long long, int> cases[] = {{-3, 0},    {0, 0},     {50, 50},
                                               {100, 100}, {101, 100}, {40000, 100}};
    for (const auto& [position, shown] : cases) {
        m_window.setProgressPosition(position);
        EXPECT_EQ(m_window.进度条1->value(), shown) << position;
    }
}

TEST(UpdateProgressWindowRetry, CaptionSaysSoWhileTheServerFails)
{
    test::UpdateRunDirectory dir(folderOfThisTest());
    UpdaterOptions options = dir.options();
    options.maxRetries = 999;
    options.retryPause = 20ms;
    dir.server().setFailuresBeforeServing(1000000);
    UpdateSession session(options, manifestFor(dir, "/flaky.zip"));
    auto clock = std::make_unique<ManualClock>();
    ManualClock& ticks = *clock;
    UpdateProgressWindow window(session, std::move(clock));
    window.show();

    ASSERT_TRUE(test::waitUntil([&] { return session.progress().retry >= 3; }));
    ticks.tick();
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("下载速度：0KB/秒 （重试第")))
        << window.windowTitle().toStdString();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("次）")));
}

TEST(ProgressDisplay, PercentRoundsHalfAwayFromZero)
{
    struct Case
    {
        std::int64_t done;
        std::int64_t total;
        long long position;
    };
    const Case cases[] = {{0, 0, 0},
                          {500, 0, 0},
                          {100, 200, 50},
                          {1, 200, 1},
                          {1, 201, 0},
                          {199, 200, 100},
                          {200, 200, 100},
                          {3, 2, 150},
                          // 3 GiB: the bar moves past what 32 bits could hold.
                          {std::int64_t(3) << 29, std::int64_t(3) << 30, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(progressPosition(c.done, c.total), c.position) << c.done << "/" << c.total;
}

TEST(ProgressDisplay, SpeedIsShownInWholeKilobytesAndARetryAfterIt)
{
    const std::tuple<std::int64_t, int, const char*> cases[] = {
        {0, 0, "下载速度：0KB/秒 "},
        {1023, 0, "下载速度：0KB/秒 "},
        {1024, 0, "下载速度：1KB/秒 "},
        {2048, 0, "下载速度：2KB/秒 "},
        {1048575, 0, "下载速度：1023KB/秒 "},
        {0, 3, "下载速度：0KB/秒 （重试第3次）"},
        {5120, 12, "下载速度：5KB/秒 （重试第12次）"},
    };
    for (const auto& [bytes, retry, caption] : cases)
        EXPECT_EQ(speedCaption(bytes, retry), QString::fromUtf8(caption)) << bytes << " " << retry;
}

} // namespace
} // namespace lumora::update

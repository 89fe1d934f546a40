#include "updater/gui/UpdateProgressWindow.h"
#include "updater/gui/PackageAddress.h"
#include "updater/gui/ProgressDisplay.h"
#include "updater/gui/UpdaterState.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumora::update {
namespace {

// No package address: the task cannot be added and no event ever comes.
class UpdateProgressWindowTest : public ::testing::Test
{
protected:
    UpdaterState m_state{UpdaterOptions{LUMORA_TEST_TMP, {}, {}, {}, {}, {}, {}}};
    UpdateProgressWindow m_window{m_state};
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
    ASSERT_EQ(m_window.时钟, m_window.findChild<QTimer*>(QStringLiteral("时钟")));
    EXPECT_EQ(m_window.时钟->interval(), 1000);
    EXPECT_TRUE(m_window.时钟->isActive());
}

TEST_F(UpdateProgressWindowTest, FirstTickAfterOneSecondShowsTheSpeed)
{
    m_window.show();
    QTest::qWait(700);
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("更新"));
    QTest::qWait(600);
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("下载速度：0KB/秒 "));
    EXPECT_EQ(m_window.进度条1->value(), 0);
}

TEST_F(UpdateProgressWindowTest, EscapeClosesTheWindow)
{
    m_window.show();
    QTest::keyClick(&m_window, Qt::Key_Escape);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_window.end(), DownloadEnd::ClosedByUser);
    EXPECT_FALSE(m_window.时钟->isActive());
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

TEST(ProgressDisplay, PercentRoundsHalfAwayFromZero)
{
    struct Case
    {
        std::int64_t done;
        double total;
        long long position;
    };
    const Case cases[] = {{0, 0, 0},   {500, 0, 0},     {100, 200, 50},  {1, 200, 1},
                          {1, 201, 0}, {199, 200, 100}, {200, 200, 100}, {3, 2, 150}};
    for (const auto& c : cases)
        EXPECT_EQ(progressPosition(c.done, c.total), c.position) << c.done << "/" << c.total;
}

TEST(ProgressDisplay, SpeedIsShownInWholeKilobytes)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {1023, "0"}, {1024, "1"}, {2048, "2"}, {1048575, "1023"}};
    for (const auto& [bytes, kb] : cases)
        EXPECT_EQ(speedCaption(bytes),
                  QStringLiteral("下载速度：") + QLatin1String(kb) + QStringLiteral("KB/秒 "));
}

TEST(PackageAddress, TrimsSpacesAndIdeographicSpacesOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  http://h/p.zip  ", "http://h/p.zip"},
        {"\xE3\x80\x80 http://h/p.zip\xE3\x80\x80", "http://h/p.zip"},
        {"\thttp://h/p.zip\n", "\thttp://h/p.zip\n"},
        {"http://h/a b.zip", "http://h/a b.zip"},
        {"   ", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(trimPackageAddress(in), out) << in;
}

} // namespace
} // namespace lumora::update

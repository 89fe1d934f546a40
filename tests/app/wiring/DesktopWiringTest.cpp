// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop wiring: the switches of the banner and the update check, the
// about box of a copy the package manager updates, and a name from the
// command line opened as 确定 would.
#include "app/wiring/DesktopWiring.h"

#include "WiringFixture.h"
#include "app/wiring/AppContext.h"
#include "banner/Banner.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace lumora::app {
namespace {

using namespace Qt::Literals::StringLiterals;

class DesktopWiringTest : public WiringFixture
{
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        context();
    }

    // The main window's entry of that text, or nullptr.
    QAction* entry(const QString& text) const
    {
        for (QAction* action : m_window->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

TEST_F(DesktopWiringTest, SwitchesKeepTheUsersChoice)
{
    wireDesktop(context(), UpdateSource::SelfUpdater);
    QAction* banner = entry(u"显示广告"_s);
    QAction* updates = entry(u"启动时检查更新"_s);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(updates, nullptr);
    EXPECT_TRUE(banner->isCheckable() && banner->isChecked());
    EXPECT_TRUE(updates->isCheckable() && updates->isChecked());
    banner->trigger();
    updates->trigger();
    EXPECT_FALSE(m_settings.bannerEnabled());
    EXPECT_FALSE(m_settings.updateCheckEnabled());
    // Kept for the next start.
    settings::UserSettings again(m_dir.filePath(u"settings.ini"_s));
    EXPECT_FALSE(again.bannerEnabled());
    EXPECT_FALSE(again.updateCheckEnabled());
}

// Stands in for the banner program's controller: counts what the switch asks.
class RecordingBanner final : public banner::Banner
{
public:
    explicit RecordingBanner(int& stops) : m_stops(stops) {}
    void awaitDecision() override {}
    banner::BannerDecision decision() const override { return banner::BannerDecision::Awaited; }
    std::function<void()> navigateRoutine(const QUrl&) override
    {
        return [] {};
    }
    void stop() override { ++m_stops; }

private:
    int& m_stops;
};

TEST_F(DesktopWiringTest, BannerSwitchStartsAndStopsTheBannerAtOnce)
{
    int stops = 0;
    int starts = 0;
    m_context.reset();
    m_window = std::make_unique<main_window::MainWindow>(runDir(), m_database, [&stops](QFrame*) {
        return std::make_unique<RecordingBanner>(stops);
    });
    m_window->create();
    m_window->runFirstSearch(); // as start-up does once the window is painted
    // A distribution's build: off until the reader chooses it.
    settings::UserSettings settings(m_dir.filePath(u"off-by-default.ini"_s), {.banner = false});
    m_context.emplace(
        AppContext{runDir(), m_database, m_controller, *m_window, settings, m_library});
    wireDesktop(*m_context, UpdateSource::PackageManager,
                {.start = [&starts] { ++starts; }, .offUntilChosen = true});
    QAction* banner = entry(u"显示广告"_s);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isChecked());

    banner->trigger();
    EXPECT_TRUE(settings.bannerEnabled());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
    banner->trigger();
    EXPECT_FALSE(settings.bannerEnabled());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);

    // The about box says who updates and where the switch is.
    entry(u"关于"_s)->trigger();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(m_boxes.shown[0].text.contains(QString::fromUtf8(packageManagerNote())));
    EXPECT_TRUE(m_boxes.shown[0].text.endsWith(QString::fromUtf8(bannerSwitchNote())));
}

TEST_F(DesktopWiringTest, PackageManagedCopyHasNoUpdateSwitchAndSaysWhoUpdates)
{
    wireDesktop(context(), UpdateSource::PackageManager);
    EXPECT_EQ(entry(u"启动时检查更新"_s), nullptr);
    EXPECT_NE(entry(u"显示广告"_s), nullptr);
    entry(u"关于"_s)->trigger();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(m_boxes.shown[0].text.startsWith(QString::fromUtf8(config::kAboutText)));
    EXPECT_TRUE(m_boxes.shown[0].text.endsWith(QString::fromUtf8(packageManagerNote())));
}

TEST_F(DesktopWiringTest, NameIsOpenedOnceTheWindowIsShown)
{
    wireDesktop(context(), UpdateSource::SelfUpdater);
    openSearchText(context(), u"讼"_s);
    EXPECT_EQ(m_controller.primaryWindow(), nullptr) << "opened before the window was shown";
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_controller.primaryWindow() != nullptr; }));
    EXPECT_EQ(m_controller.primaryWindow()->windowTitle(), u"本卦：讼"_s);
    EXPECT_EQ(m_window->searchBox()->text(), u"讼"_s);
    EXPECT_TRUE(m_window->suggestionList()->isHidden());
}

TEST_F(DesktopWiringTest, UnmatchedNameStaysInTheSearchBoxWithTheListHidden)
{
    wireDesktop(context(), UpdateSource::SelfUpdater);
    openSearchText(context(), u"xyz"_s);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->searchBox()->text() == u"xyz"_s; }));
    EXPECT_TRUE(m_window->suggestionList()->isHidden());
    EXPECT_EQ(m_controller.primaryWindow(), nullptr);
}

} // namespace
} // namespace lumora::app

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop wiring: the switches of the banner and the update check, the
// about box of a copy the package manager updates, and a name from the
// command line opened as 确定 would.
#include "app/DesktopWiring.h"

#include "app/AppContext.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "lumora/BuildConfig.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "support/RecordingMessageBoxes.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace lumora::app {
namespace {

namespace fs = std::filesystem;
using namespace Qt::Literals::StringLiterals;

class DesktopWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fs::copy_file(fs::path(LUMORA_RUN_DIR) / "六十四.db", runDir() / "六十四.db");
        m_window = std::make_unique<main_window::MainWindow>(runDir(), m_database,
                                                             main_window::MainWindowSteps{});
        m_library = database::loadHexagramLibrary(runDir() / "六十四.db");
        m_context.emplace(
            AppContext{runDir(), m_database, m_controller, *m_window, m_settings, m_library});
    }
    void TearDown() override
    {
        m_context.reset();
        m_window.reset();
    }

    fs::path runDir() const { return m_dir.path().toStdString(); }

    QAction* entry(const QString& text) const
    {
        for (QAction* action : m_window->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    test::RecordingMessageBoxes m_boxes;
    database::HexagramDatabase m_database;
    hexagram_windows::HexagramSession m_session;
    hexagram_windows::HexagramWindowController m_controller{m_session, m_database};
    settings::UserSettings m_settings{m_dir.filePath(u"settings.ini"_s)};
    std::unique_ptr<main_window::MainWindow> m_window;
    database::HexagramLibrary m_library;
    std::optional<AppContext> m_context;
};

TEST_F(DesktopWiringTest, SwitchesKeepTheUsersChoice)
{
    wireDesktop(*m_context, UpdateSource::SelfUpdater);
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

TEST_F(DesktopWiringTest, PackageManagedCopyHasNoUpdateSwitchAndSaysWhoUpdates)
{
    wireDesktop(*m_context, UpdateSource::PackageManager);
    EXPECT_EQ(entry(u"启动时检查更新"_s), nullptr);
    EXPECT_NE(entry(u"显示广告"_s), nullptr);
    entry(u"关于"_s)->trigger();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(m_boxes.shown[0].text.startsWith(QString::fromUtf8(config::kAboutText)));
    EXPECT_TRUE(m_boxes.shown[0].text.endsWith(QString::fromUtf8(packageManagerNote())));
}

TEST_F(DesktopWiringTest, NameIsOpenedOnceTheWindowIsShown)
{
    wireDesktop(*m_context, UpdateSource::SelfUpdater);
    openSearchText(*m_context, u"讼"_s);
    EXPECT_EQ(m_controller.primaryWindow(), nullptr) << "opened before the window was shown";
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_controller.primaryWindow() != nullptr; }));
    EXPECT_EQ(m_controller.primaryWindow()->windowTitle(), u"本卦：讼"_s);
    EXPECT_EQ(m_window->searchBox()->text(), u"讼"_s);
    EXPECT_TRUE(m_window->suggestionList()->isHidden());
}

TEST_F(DesktopWiringTest, UnmatchedNameStaysInTheSearchBoxWithTheListHidden)
{
    wireDesktop(*m_context, UpdateSource::SelfUpdater);
    openSearchText(*m_context, u"xyz"_s);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->searchBox()->text() == u"xyz"_s; }));
    EXPECT_TRUE(m_window->suggestionList()->isHidden());
    EXPECT_EQ(m_controller.primaryWindow(), nullptr);
}

} // namespace
} // namespace lumora::app

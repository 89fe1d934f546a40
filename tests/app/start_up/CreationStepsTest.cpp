// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's creation as start-up connects it: update.ini and the
// companions' flags before the window prepares its search box, the banner's
// decision awaited and its task started once the window is made, and the
// first search, which opens the database, once the window is painted.
#include "app/start_up/CreationSteps.h"

#include "banner/Banner.h"
#include "database/HexagramDatabase.h"
#include "hexagram_windows/HexagramSession.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "support/RecordingMessageBoxes.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::app {
namespace {

namespace fs = std::filesystem;
using hexagram_windows::WindowKind;

// What the window and the run directory show at each moment start-up reaches.
struct Moment
{
    std::string what;
    bool updateIni = false;
    bool companionOpen = false;
    bool prompted = false;
    bool databaseOpen = false;
};

// Stands in for the banner program's controller and notes when it is asked.
class RecordingBanner final : public banner::Banner
{
public:
    explicit RecordingBanner(std::function<void(const std::string&)> note) : m_note(note) {}
    void awaitDecision() override { m_note("await"); }
    banner::BannerDecision decision() const override { return banner::BannerDecision::Awaited; }
    std::function<void()> navigateRoutine(const QUrl&) override
    {
        m_note("navigate");
        return [] {};
    }
    void stop() override {}

private:
    std::function<void(const std::string&)> m_note;
};

struct CreationCase
{
    const char* name;
    bool selfUpdating;
    bool bannerEnabled;
    const char* bannerAddress;
    std::vector<std::string> order;
    bool updateIniWritten;
};

class CreationStepsTest : public ::testing::TestWithParam<CreationCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fs::copy_file(fs::path(LUMORA_RUN_DIR) / "六十四.db", runDir() / "六十四.db");
        m_session.setOpen(WindowKind::Inverse, true);
        m_settings.setBannerEnabled(GetParam().bannerEnabled);
    }

    fs::path runDir() const { return m_dir.path().toStdString(); }

    void note(const std::string& what)
    {
        m_moments.push_back(
            {what, fs::exists(runDir() / "update.ini"), m_session.isOpen(WindowKind::Inverse),
             m_window && m_window->searchBox()->text() == main_window::MainWindow::startPrompt(),
             m_database.isOpen()});
    }

    QTemporaryDir m_dir;
    test::RecordingMessageBoxes m_boxes;
    database::HexagramDatabase m_database;
    hexagram_windows::HexagramSession m_session;
    settings::UserSettings m_settings{m_dir.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<main_window::MainWindow> m_window;
    std::vector<Moment> m_moments;
};

TEST_P(CreationStepsTest, RunInTheOrderOfTheWindowsDesign)
{
    const CreationCase& c = GetParam();
    m_window = std::make_unique<main_window::MainWindow>(runDir(), m_database, [this](QFrame*) {
        return std::make_unique<RecordingBanner>([this](const std::string& what) { note(what); });
    });
    main_window::MainWindow& window = *m_window;
    QObject::connect(&window, &main_window::MainWindow::creating, &window,
                     [this] { note("creating, before the steps"); });
    connectCreationSteps(window, {runDir(), c.selfUpdating, m_session, m_settings,
                                  QUrl(QString::fromUtf8(c.bannerAddress))});
    QObject::connect(&window, &main_window::MainWindow::creating, &window,
                     [this] { note("creating, after the steps"); });
    window.create();

    std::vector<std::string> order;
    for (const Moment& m : m_moments)
        order.push_back(m.what);
    ASSERT_EQ(order, c.order);
    // Nothing is written or cleared before the creation handler.
    EXPECT_FALSE(m_moments[0].updateIni);
    EXPECT_TRUE(m_moments[0].companionOpen);
    // Steps 1 and 2, before the window's search box.
    EXPECT_EQ(m_moments[1].updateIni, c.updateIniWritten);
    EXPECT_FALSE(m_moments[1].companionOpen);
    EXPECT_FALSE(m_moments[1].prompted);
    // Steps 4 and 5, after it; the first search waits for the first paint.
    for (std::size_t i = 2; i < m_moments.size(); ++i) {
        EXPECT_TRUE(m_moments[i].prompted) << m_moments[i].what;
        EXPECT_FALSE(m_moments[i].databaseOpen) << m_moments[i].what;
    }
    EXPECT_EQ(fs::exists(runDir() / "update.ini"), c.updateIniWritten);
    EXPECT_FALSE(m_database.isOpen());
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_database.isOpen(); }));
    EXPECT_EQ(window.searchBox()->text(), main_window::MainWindow::startPrompt());
    EXPECT_TRUE(window.suggestionList()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CreationStepsTest,
    ::testing::Values(
        CreationCase{
            "self_updating",
            true,
            true,
            "http://127.0.0.1:1/gg",
            {"creating, before the steps", "creating, after the steps", "await", "navigate"},
            true},
        // A copy the package manager updates writes nothing beside its programs.
        CreationCase{
            "packaged",
            false,
            true,
            "http://127.0.0.1:1/gg",
            {"creating, before the steps", "creating, after the steps", "await", "navigate"},
            false},
        // Turned off, or without an address, the decision is awaited all the
        // same but no page is asked for.
        CreationCase{"banner_off",
                     true,
                     false,
                     "http://127.0.0.1:1/gg",
                     {"creating, before the steps", "creating, after the steps", "await"},
                     true},
        CreationCase{"no_address",
                     true,
                     true,
                     "",
                     {"creating, before the steps", "creating, after the steps", "await"},
                     true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace lumora::app

// SPDX-License-Identifier: GPL-3.0-or-later
// The real update program under Xvfb with a window manager, driven with
// xdotool like a user at the keyboard; screenshots land in the test's
// directory.
#include "ChildProcess.h"
#include "PackageFixture.h"
#include "UpdateServer.h"
#include "updater/install/PackageSignature.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;

// Runs a tool on the display, its output dropped.
int run(std::vector<std::string> args, const std::string& display)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ChildProcess child(std::move(args), {"DISPLAY=" + display}, null);
    ::close(null);
    return child.wait(10s);
}

class UpdaterXvfbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::string(LUMORA_DEMO_SECRET_KEY).empty())
            GTEST_SKIP() << "the build uses a configured key; no secret key to sign with";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = test::freshDirectory(LUMORA_TEST_TMP, info->name());
        m_runDir = m_dir / "run dir";
        test::endMainPrograms(m_runDir); // left by an earlier run that was stopped
        fs::create_directories(m_runDir);
        fs::copy_file(UPDATE_PROGRAM, m_runDir / "update");
        fs::copy_file(FAKE_LUMORA, m_runDir / "Lumora");
        test::writeFile(m_runDir / "readme.txt", "old readme");
        test::writeFile(m_runDir / "update.ini",
                        "[更新]\n地址=" + m_server.address("/update/") + "\n版本号=1.0.0.1\n");

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        m_xvfb = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "800x600x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, -1);
        ::close(fds[1]);
        char number[16] = {};
        ASSERT_GT(::read(fds[0], number, sizeof number - 1), 0);
        ::close(fds[0]);
        m_display = ":" + std::string(number, std::strcspn(number, "\n"));
        m_wm = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"},
                                              std::vector<std::string>{"DISPLAY=" + m_display});
        // A window mapped while the window manager is still starting can stay
        // unmapped: wait until it announces itself.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (run({"sh", "-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"},
                   m_display) != 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no window manager";
            std::this_thread::sleep_for(50ms);
        }
    }

    void TearDown() override
    {
        test::endMainPrograms(m_runDir);
        m_wm.reset();
        m_xvfb.reset();
    }

    void servePackage(const std::string& path)
    {
        const fs::path zip = m_dir / "package.zip";
        // Its second half waits for the test: the download window stays up
        // for a screenshot, and for Escape.
        test::writeZip(
            zip, {{"readme.txt", "new readme"}, {"data/big.bin", std::string(1200 * 1024, 'b')}});
        std::ifstream key(LUMORA_DEMO_SECRET_KEY);
        std::string secret;
        key >> secret;
        const std::string signature = signPackage(zip, secret).value();
        m_server.setPackage(test::readFile(zip));
        m_server.setManifest("<最新版本><版本信息 下载地址=\"" + m_server.address(path) +
                             "\" 版本号=\"1.0.0.2\" 升级说明=\"第一行\\r\\第二行\" 签名=\"" +
                             signature + "\"/></最新版本>");
    }

    // Its messages go to update.log beside the run directory.
    std::unique_ptr<ChildProcess> startUpdater()
    {
        const int log =
            ::open((m_dir / "update.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        auto child = std::make_unique<ChildProcess>(
            std::vector<std::string>{(m_runDir / "update").string()},
            std::vector<std::string>{"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb"}, log, log);
        ::close(log);
        return child;
    }

    // Waits for a window with this title; true when it appeared.
    bool waitForWindow(const std::string& title)
    {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"},
                    m_display) == 0)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    void press(const std::string& title, const std::string& key)
    {
        run({"sh", "-c",
             "w=$(xdotool search --onlyvisible --name '^" + title +
                 "$' | head -n1) && xdotool windowactivate --sync \"$w\" && xdotool key "
                 "--clearmodifiers " +
                 key},
            m_display);
    }

    // Clicks at a point given from the bottom-right corner of the window's
    // client area, as a user's mouse would.
    void click(const std::string& title, int fromRight, int fromBottom)
    {
        // xwininfo's absolute position is that of the client area, frame left out.
        run({"sh", "-c",
             "w=$(xdotool search --onlyvisible --name '^" + title +
                 "$' | head -n1) && info=$(xwininfo -id \"$w\") && "
                 "x=$(echo \"$info\" | sed -n 's/.*Absolute upper-left X: *//p') && "
                 "y=$(echo \"$info\" | sed -n 's/.*Absolute upper-left Y: *//p') && "
                 "width=$(echo \"$info\" | sed -n 's/.*Width: *//p') && "
                 "height=$(echo \"$info\" | sed -n 's/.*Height: *//p') && "
                 "xdotool mousemove $((x + width - " +
                 std::to_string(fromRight) + ")) $((y + height - " + std::to_string(fromBottom) +
                 ")) click 1"},
            m_display);
    }

    void screenshot(const std::string& name)
    {
        run({"import", "-window", "root", (m_dir / (name + ".png")).string()}, m_display);
    }

    // The stand-in main program's log once it has a line.
    std::vector<std::string> starts() const
    {
        std::vector<std::string> result;
        test::waitUntil([&] {
            result.clear();
            std::ifstream in(m_runDir / "starts.log");
            for (std::string line; std::getline(in, line);)
                result.push_back(line);
            return !result.empty();
        });
        return result;
    }

    test::UpdateServer m_server;
    fs::path m_dir;
    fs::path m_runDir;
    std::string m_display;
    std::unique_ptr<ChildProcess> m_xvfb;
    std::unique_ptr<ChildProcess> m_wm;
};

TEST_F(UpdaterXvfbTest, AcceptedUpdateIsDownloadedInstalledAndStarted)
{
    servePackage("/held.zip");
    auto updater = startUpdater();

    ASSERT_TRUE(waitForWindow("更新信息:")) << test::readFile(m_dir / "update.log");
    screenshot("1-prompt");
    click("更新信息:", 138, 23); // the OK button, left of Cancel
    // A caption with a speed above 0: the bar has moved by then.
    ASSERT_TRUE(waitForWindow("下载速度：[1-9][0-9]*KB/秒 "));
    screenshot("2-download");
    m_server.releaseHeldPackage();

    EXPECT_EQ(updater->wait(30s), 0);
    EXPECT_EQ(test::readFile(m_runDir / "readme.txt"), "new readme");
    EXPECT_EQ(fs::file_size(m_runDir / "data" / "big.bin"), 1200u * 1024);
    for (const auto& [path, content] : test::snapshot(m_runDir))
        EXPECT_TRUE(path == "readme.txt" || path == "update.ini" || path == "update" ||
                    path == "Lumora" || path == "starts.log" || path == "update.lock" ||
                    path.starts_with("data/"))
            << "left over: " << path;
    EXPECT_EQ(starts(), std::vector<std::string>{"start"});
    EXPECT_EQ(test::runningMainPrograms(m_runDir).size(), 1u);
}

TEST_F(UpdaterXvfbTest, EscapeOnTheDownloadWindowKeepsTheOldVersion)
{
    servePackage("/held.zip");
    auto updater = startUpdater();

    ASSERT_TRUE(waitForWindow("更新信息:")) << test::readFile(m_dir / "update.log");
    press("更新信息:", "Return");
    ASSERT_TRUE(waitForWindow("更新"));
    press("更新", "Escape");
    ASSERT_TRUE(waitForWindow("更新提示:"));
    screenshot("3-notice");
    press("更新提示:", "Return");

    EXPECT_EQ(updater->wait(15s), 0);
    EXPECT_EQ(test::readFile(m_runDir / "readme.txt"), "old readme");
    EXPECT_FALSE(fs::exists(m_runDir / "temp.zip")) << "the cancelled download is removed";
    EXPECT_EQ(starts(), std::vector<std::string>{"start"});
    EXPECT_EQ(test::runningMainPrograms(m_runDir).size(), 1u);
}

} // namespace
} // namespace lumora::update

// The real update program under Xvfb with a window manager, driven with
// xdotool like a user at the keyboard; screenshots land in the test's
// directory.
#include "PackageFixture.h"
#include "UpdateServer.h"
#include "updater/install/PackageSignature.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process with its own environment additions; killed when dropped.
class Child
{
public:
    Child(std::vector<std::string> args, std::vector<std::string> env = {}, int stdoutFd = -1,
          int stderrFd = -1)
    {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = std::move(env);
        for (char** e = environ; *e; ++e)
            environment.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdoutFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        if (stderrFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
        posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child()
    {
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // Exit code, or -1 when it did not end in time.
    int wait(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    bool m_exited = false;
};

// Runs a tool on the display, its output dropped.
int run(std::vector<std::string> args, const std::string& display)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    Child child(std::move(args), {"DISPLAY=" + display}, null);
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
        fs::create_directories(m_runDir);
        fs::copy_file(UPDATE_PROGRAM, m_runDir / "update");
        fs::copy_file(FAKE_LUMORA, m_runDir / "Lumora");
        test::writeFile(m_runDir / "readme.txt", "old readme");
        test::writeFile(m_runDir / "update.ini",
                        "[更新]\n地址=" + m_server.address("/update/") + "\n版本号=1.0.0.1\n");

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        m_xvfb = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "800x600x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, -1);
        ::close(fds[1]);
        char number[16] = {};
        ASSERT_GT(::read(fds[0], number, sizeof number - 1), 0);
        ::close(fds[0]);
        m_display = ":" + std::string(number, std::strcspn(number, "\n"));
        m_wm = std::make_unique<Child>(std::vector<std::string>{"openbox"},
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
        m_wm.reset();
        m_xvfb.reset();
    }

    void servePackage(const std::string& path)
    {
        const fs::path zip = m_dir / "package.zip";
        // Large enough that the download window stays up for a screenshot.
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
    std::unique_ptr<Child> startUpdater()
    {
        const int log =
            ::open((m_dir / "update.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        auto child = std::make_unique<Child>(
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

    std::vector<std::string> starts() const
    {
        std::ifstream in(m_runDir / "starts.log");
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    test::UpdateServer m_server;
    fs::path m_dir;
    fs::path m_runDir;
    std::string m_display;
    std::unique_ptr<Child> m_xvfb;
    std::unique_ptr<Child> m_wm;
};

TEST_F(UpdaterXvfbTest, AcceptedUpdateIsDownloadedInstalledAndStarted)
{
    servePackage("/slow.zip");
    auto updater = startUpdater();

    ASSERT_TRUE(waitForWindow("更新信息:")) << test::readFile(m_dir / "update.log");
    screenshot("1-prompt");
    click("更新信息:", 138, 23); // the OK button, left of Cancel
    ASSERT_TRUE(waitForWindow("下载速度：.*"));
    std::this_thread::sleep_for(500ms);
    screenshot("2-download");

    EXPECT_EQ(updater->wait(30s), 0);
    EXPECT_EQ(test::readFile(m_runDir / "readme.txt"), "new readme");
    EXPECT_EQ(fs::file_size(m_runDir / "data" / "big.bin"), 1200u * 1024);
    EXPECT_FALSE(fs::exists(m_runDir / "temp"));
    EXPECT_FALSE(fs::exists(m_runDir / "temp.zip"));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(starts(), std::vector<std::string>{"start"});
}

TEST_F(UpdaterXvfbTest, EscapeOnTheDownloadWindowKeepsTheOldVersion)
{
    servePackage("/slow.zip");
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
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(starts(), std::vector<std::string>{"start"});
}

} // namespace
} // namespace lumora::update

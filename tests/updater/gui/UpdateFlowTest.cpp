// The update program's main line in process: a real HTTP server on 127.0.0.1,
// a real run directory with a stand-in main program, the prompts answered
// through the message-box interface.
#include "PackageFixture.h"
#include "UpdateServer.h"
#include "support/RecordingMessageBoxes.h"
#include "updater/gui/UpdateController.h"
#include "updater/gui/UpdateProgressWindow.h"
#include "updater/install/PackageSignature.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using test::RecordingMessageBoxes;
using Kind = RecordingMessageBoxes::Kind;
using Answer = ui::MessageBoxes::Answer;
using Files = std::map<std::string, std::string>;

const QString kFoundTitle = QStringLiteral("更新信息:");
const QString kNoticeTitle = QStringLiteral("更新提示:");
const QString kKeptText = QStringLiteral("你已选择不更新将继续使用旧版！");

std::vector<std::string> lines(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// Closes the download window after a delay: when a test wants it closed, and
// as a watchdog so that a download that never ends fails the test instead of
// hanging it. Stops with the object, so it never reaches a later test.
class ProgressWindowCloser
{
public:
    explicit ProgressWindowCloser(std::chrono::milliseconds delay)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<UpdateProgressWindow*>(w);
                    window && window->isVisible())
                    QTest::keyClick(window, Qt::Key_Escape);
        });
        m_timer.start(delay);
    }

private:
    QTimer m_timer;
};

class UpdateFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (auto& c : name)
            if (c == '/')
                c = '_';
        m_runDir = test::freshDirectory(LUMORA_TEST_TMP, name) / "run dir";
        fs::create_directories(m_runDir);
        fs::copy_file(FAKE_LUMORA, m_runDir / "Lumora");
        test::writeFile(m_runDir / "readme.txt", "old readme");
        test::writeFile(m_runDir / "data" / "book.txt", "old book");
        test::writeFile(m_runDir / "update.ini",
                        "[更新]\n地址=" + m_server.address("/update/") + "\n版本号=1.0.0.1\n");
        m_keys = generateKeyPair();
        setPackage({{"readme.txt", "new readme"}, {"data/book.txt", "new book"}});
        setManifest("1.0.0.2", "/pkg.zip", m_signature);
    }

    void setPackage(const std::vector<test::ZipEntry>& entries)
    {
        const fs::path zip = m_runDir.parent_path() / "package.zip";
        test::writeZip(zip, entries);
        setPackageBytes(test::readFile(zip));
    }

    void setPackageBytes(const std::string& bytes)
    {
        const fs::path zip = m_runDir.parent_path() / "package.zip";
        test::writeFile(zip, bytes);
        m_signature = signPackage(zip, m_keys.secretKeyHex).value();
        m_server.setPackage(bytes);
    }

    void setManifest(const std::string& version, const std::string& path,
                     const std::string& signature)
    {
        m_server.setManifest("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<最新版本>\n"
                             "<版本信息 下载地址=\"" +
                             m_server.address(path) + "\" 版本号=\"" + version +
                             "\" 升级说明=\"修正了错误\\r\\加快了速度\" 签名=\"" + signature +
                             "\"/>\n</最新版本>\n");
    }

    UpdaterOptions options() const
    {
        UpdaterOptions o;
        o.runDir = m_runDir;
        o.publicKeyHex = m_keys.publicKeyHex;
        o.retryPause = std::chrono::milliseconds(10);
        o.maxRetries = 1;
        o.mainStopTimeout = std::chrono::milliseconds(5000);
        return o;
    }

    CheckOutcome run(UpdaterOptions o)
    {
        ProgressWindowCloser watchdog(std::chrono::seconds(20));
        UpdateController controller(std::move(o));
        return controller.CheckForUpdate();
    }

    // Lines of starts.log once the expected count is there, and a moment
    // later, so that a start too many shows too.
    std::vector<std::string> startsOnceThere(std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (lines(m_runDir / "starts.log").size() < count &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return lines(m_runDir / "starts.log");
    }

    Files oldFiles() const
    {
        return {{"Lumora", test::readFile(FAKE_LUMORA)},
                {"readme.txt", "old readme"},
                {"data/", ""},
                {"data/book.txt", "old book"},
                {"update.ini", test::readFile(m_runDir / "update.ini")}};
    }

    Files runDirFiles() const
    {
        Files files = test::snapshot(m_runDir);
        files.erase("starts.log");
        return files;
    }

    // A main program that started the updater, running from the run directory.
    pid_t startRunningMainProgram()
    {
        const std::string program = (m_runDir / "Lumora").string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--stay"), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
        startsOnceThere(1);
        return pid;
    }

    test::UpdateServer m_server;
    fs::path m_runDir;
    KeyPair m_keys;
    std::string m_signature;
    RecordingMessageBoxes m_boxes;
};

TEST_F(UpdateFlowTest, NoNewerVersionEndsSilently)
{
    setManifest("1.0.0.1", "/pkg.zip", m_signature);

    EXPECT_EQ(run(options()), CheckOutcome::UpToDate);
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_TRUE(startsOnceThere(0).empty());
}

TEST_F(UpdateFlowTest, CancelShowsNoticeAndStartsMainProgramOnce)
{
    m_boxes.answers = {Answer::Cancel};

    EXPECT_EQ(run(options()), CheckOutcome::Declined);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0].kind, Kind::OkCancel);
    EXPECT_EQ(m_boxes.shown[0].title, kFoundTitle);
    EXPECT_EQ(m_boxes.shown[0].text,
              QStringLiteral("发现有新的版本可以更新，本次更新了如下内容：\r\n\r\n"
                             "修正了错误\r\n加快了速度"));
    EXPECT_EQ(m_boxes.shown[1].kind, Kind::Warning);
    EXPECT_EQ(m_boxes.shown[1].title, kNoticeTitle);
    EXPECT_EQ(m_boxes.shown[1].text, kKeptText);
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"start"});
    EXPECT_EQ(runDirFiles(), oldFiles());
}

TEST_F(UpdateFlowTest, CompleteDownloadIsInstalledAndStarted)
{
    setPackage({{"readme.txt", "new readme"},
                {"data/book.txt", "new book"},
                {"added/notes.txt", "notes"},
                {".hidden/skip.txt", "not copied"}});
    setManifest("1.0.0.2", "/pkg.zip", m_signature);
    test::writeFile(m_runDir / "temp.zip", "left by an earlier run");
    m_boxes.answers = {Answer::Ok};

    EXPECT_EQ(run(options()), CheckOutcome::Installed);

    ASSERT_EQ(m_boxes.shown.size(), 1u); // no notice after an installation
    Files expected = oldFiles();
    expected["readme.txt"] = "new readme";
    expected["data/book.txt"] = "new book";
    expected["added/"] = "";
    expected["added/notes.txt"] = "notes";
    EXPECT_EQ(runDirFiles(), expected); // scratch directory and packages gone
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"start"});
}

TEST_F(UpdateFlowTest, ClosingTheWindowMidDownloadStopsTheTransfer)
{
    setPackageBytes(std::string(400 * 1024, 'z'));
    setManifest("1.0.0.2", "/slow.zip", m_signature);
    m_boxes.answers = {Answer::Ok};
    ProgressWindowCloser user(std::chrono::milliseconds(600));

    EXPECT_EQ(run(options()), CheckOutcome::Declined);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[1].text, kKeptText);
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"start"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!m_server.slowTransferAbandoned() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(m_server.slowTransferAbandoned());
    Files files = runDirFiles();
    files.erase("temp.zip"); // what arrived before the stop may stay
    EXPECT_EQ(files, oldFiles());
}

// Downloads that must leave the run directory as it was, with the user told.
struct RefusedCase
{
    const char* name;
    void (*prepare)(UpdateFlowTest& test, UpdaterOptions& options);
    const char* textStart;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedUpdateTest : public UpdateFlowTest, public ::testing::WithParamInterface<RefusedCase>
{
public:
    using UpdateFlowTest::setManifest;
    using UpdateFlowTest::setPackage;
    using UpdateFlowTest::setPackageBytes;
    const std::string& signature() const { return m_signature; }
    fs::path runDir() const { return m_runDir; }
};

const RefusedCase kRefused[] = {
    {"BadSignature",
     [](UpdateFlowTest& t, UpdaterOptions&) {
         auto& r = static_cast<RefusedUpdateTest&>(t);
         std::string wrong = r.signature();
         wrong[10] = wrong[10] == 'a' ? 'b' : 'a';
         r.setManifest("1.0.0.2", "/pkg.zip", wrong);
     },
     "更新包的签名无效"},
    {"NoSignature",
     [](UpdateFlowTest& t, UpdaterOptions&) {
         static_cast<RefusedUpdateTest&>(t).setManifest("1.0.0.2", "/pkg.zip", "");
     },
     "更新包的签名无效"},
    {"NoKeyInTheBuild", [](UpdateFlowTest&, UpdaterOptions& o) { o.publicKeyHex.clear(); },
     "本程序没有配置更新包的验证密钥"},
    {"TruncatedDownload",
     [](UpdateFlowTest& t, UpdaterOptions&) {
         auto& r = static_cast<RefusedUpdateTest&>(t);
         r.setPackage({{"readme.txt", std::string(100 * 1024, 'n')}});
         r.setManifest("1.0.0.2", "/truncated.zip", r.signature());
     },
     "更新包没有完整下载"},
    {"ZipSlip",
     [](UpdateFlowTest& t, UpdaterOptions&) {
         auto& r = static_cast<RefusedUpdateTest&>(t);
         r.setPackage({{"readme.txt", "new readme"}, {"../escaped.txt", "outside"}});
         r.setManifest("1.0.0.2", "/pkg.zip", r.signature());
     },
     "更新包已损坏或含有不安全的内容"},
    {"DamagedArchive",
     [](UpdateFlowTest& t, UpdaterOptions&) {
         auto& r = static_cast<RefusedUpdateTest&>(t);
         const fs::path zip = r.runDir().parent_path() / "damaged.zip";
         test::writeZip(zip, {{"readme.txt", "new readme"}, {"data/book.txt", "NEW BOOK"}});
         std::string bytes = test::readFile(zip);
         bytes[bytes.find("NEW BOOK")] = 'X';
         r.setPackageBytes(bytes);
         r.setManifest("1.0.0.2", "/pkg.zip", r.signature());
     },
     "更新包已损坏或含有不安全的内容"},
    {"UnwritableTarget",
     [](UpdateFlowTest& t, UpdaterOptions&) {
         auto& r = static_cast<RefusedUpdateTest&>(t);
         // A folder with content stands where the package puts a file.
         r.setPackage({{"readme.txt", "new readme"},
                       {"data/book.txt/", "", 040755},
                       {"data/book.txt/x", "x"}});
         r.setManifest("1.0.0.2", "/pkg.zip", r.signature());
     },
     "有文件无法替换"},
};

TEST_P(RefusedUpdateTest, NothingInstalledUserToldMainProgramStarted)
{
    UpdaterOptions o = options();
    GetParam().prepare(*this, o);
    m_boxes.answers = {Answer::Ok};

    EXPECT_EQ(run(o), CheckOutcome::Refused);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[1].kind, Kind::Warning);
    EXPECT_EQ(m_boxes.shown[1].title, kNoticeTitle);
    EXPECT_TRUE(m_boxes.shown[1].text.startsWith(QString::fromUtf8(GetParam().textStart)))
        << m_boxes.shown[1].text.toStdString();
    EXPECT_EQ(runDirFiles(), oldFiles());
    EXPECT_FALSE(fs::exists(m_runDir.parent_path() / "escaped.txt"));
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"start"});
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedUpdateTest, ::testing::ValuesIn(kRefused),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UpdateFlowTest, DeclinedUpdateStartsNoSecondMainProgram)
{
    const pid_t main = startRunningMainProgram();
    UpdaterOptions o = options();
    o.mainPid = main;
    m_boxes.answers = {Answer::Cancel};

    EXPECT_EQ(run(o), CheckOutcome::Declined);

    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"running"});
    ::kill(main, SIGTERM);
    ::waitpid(main, nullptr, 0);
}

TEST_F(UpdateFlowTest, InstalledUpdateReplacesTheRunningMainProgram)
{
    const pid_t main = startRunningMainProgram();
    // The package replaces the program file of the running instance too.
    setPackage({{"Lumora", test::readFile(FAKE_LUMORA), 0100755}, {"readme.txt", "new readme"}});
    setManifest("1.0.0.2", "/pkg.zip", m_signature);
    UpdaterOptions o = options();
    o.mainPid = main;
    m_boxes.answers = {Answer::Ok};

    EXPECT_EQ(run(o), CheckOutcome::Installed);
    EXPECT_EQ(test::readFile(m_runDir / "readme.txt"), "new readme");

    EXPECT_EQ(startsOnceThere(3), (std::vector<std::string>{"running", "terminated", "start"}));
    ::waitpid(main, nullptr, 0);
}

TEST_F(UpdateFlowTest, ProcessIdOfAnotherProgramDoesNotCount)
{
    UpdaterOptions o = options();
    o.mainPid = ::getpid(); // alive, but not the run directory's main program
    m_boxes.answers = {Answer::Cancel};

    EXPECT_EQ(run(o), CheckOutcome::Declined);
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"start"});
}

} // namespace
} // namespace lumora::update

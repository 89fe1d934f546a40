// SPDX-License-Identifier: GPL-3.0-or-later
// The update program's main line in process: a real HTTP server on 127.0.0.1,
// a real run directory with a stand-in main program, the prompts answered
// through the message-box interface.
#include "PackageFixture.h"
#include "UpdateRunDirectory.h"
#include "support/RecordingMessageBoxes.h"
#include "support/TestCertificates.h"
#include "updater/gui/UpdateController.h"
#include "updater/gui/UpdateProgressWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::RecordingMessageBoxes;
using test::UpdateRunDirectory;
using Kind = RecordingMessageBoxes::Kind;
using Answer = ui::MessageBoxes::Answer;
using Files = UpdateRunDirectory::Files;

const QString kFoundTitle = QStringLiteral("更新信息:");
const QString kNoticeTitle = QStringLiteral("更新提示:");
const QString kKeptText = QStringLiteral("你已选择不更新将继续使用旧版！");

// Closes the download window, as a user pressing Escape, once the condition
// holds, and in any case after a long while, so that a download that never
// ends fails the test instead of hanging it. Stops with the object.
class ProgressWindowCloser
{
public:
    explicit ProgressWindowCloser(std::function<bool()> when = [] { return false; })
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, when] {
            if (!when() && m_clock.elapsed() < 30000)
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<UpdateProgressWindow*>(w);
                    window && window->isVisible())
                    QTest::keyClick(window, Qt::Key_Escape);
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};

fs::path folderOfThisTest()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name());
}

class UpdateFlowTest : public ::testing::Test
{
public:
    UpdateRunDirectory& dir() { return m_dir; }

protected:
    CheckOutcome run(UpdaterOptions options)
    {
        ProgressWindowCloser watchdog;
        UpdateController controller(std::move(options));
        return controller.checkForUpdate();
    }

    std::size_t mainProgramsRunning() const
    {
        return test::runningMainPrograms(m_dir.runDir()).size();
    }

    UpdateRunDirectory m_dir{folderOfThisTest()};
    RecordingMessageBoxes m_boxes;
};

TEST_F(UpdateFlowTest, NoNewerVersionEndsSilently)
{
    m_dir.setManifest("1.0.0.1", "/pkg.zip");

    EXPECT_EQ(run(m_dir.options()), CheckOutcome::UpToDate);
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(mainProgramsRunning(), 0u);
}

TEST_F(UpdateFlowTest, KeptPackageGoesOnlyWhenTheServerSaysNothingIsNewer)
{
    const fs::path kept = m_dir.runDir() / "temp.zip";
    test::writeFile(kept, "kept for another attempt");
    m_dir.server().setManifest(""); // no answer worth the name: the package stays
    EXPECT_EQ(run(m_dir.options()), CheckOutcome::UpToDate);
    EXPECT_TRUE(fs::exists(kept));

    m_dir.setManifest("1.0.0.1", "/pkg.zip");
    EXPECT_EQ(run(m_dir.options()), CheckOutcome::UpToDate);
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(UpdateFlowTest, CancelShowsNoticeAndStartsMainProgramOnce)
{
    m_boxes.answers = {Answer::Cancel};

    EXPECT_EQ(run(m_dir.options()), CheckOutcome::Declined);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0].kind, Kind::OkCancel);
    EXPECT_EQ(m_boxes.shown[0].title, kFoundTitle);
    EXPECT_EQ(m_boxes.shown[0].text,
              QStringLiteral("发现有新的版本可以更新，本次更新了如下内容：\r\n\r\n"
                             "修正了错误\r\n加快了速度"));
    EXPECT_EQ(m_boxes.shown[1].kind, Kind::Warning);
    EXPECT_EQ(m_boxes.shown[1].title, kNoticeTitle);
    EXPECT_EQ(m_boxes.shown[1].text, kKeptText);
    EXPECT_EQ(mainProgramsRunning(), 1u);
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles());
}

TEST_F(UpdateFlowTest, CompleteDownloadIsInstalledAndStarted)
{
    m_dir.setPackage({{"readme.txt", "new readme"},
                      {"data/book.txt", "new book"},
                      {"added/notes.txt", "notes"},
                      {".hidden/skip.txt", "not copied"}});
    m_dir.setManifest("1.0.0.2", "/pkg.zip");
    test::writeFile(m_dir.runDir() / "temp.zip", "left by an earlier run");
    m_boxes.answers = {Answer::Ok};

    EXPECT_EQ(run(m_dir.options()), CheckOutcome::Installed);

    ASSERT_EQ(m_boxes.shown.size(), 1u); // no notice after an installation
    Files expected = m_dir.oldFiles();
    expected["readme.txt"] = "new readme";
    expected["data/book.txt"] = "new book";
    expected["added/"] = "";
    expected["added/notes.txt"] = "notes";
    EXPECT_EQ(m_dir.files(), expected); // scratch folder, journal and packages gone
    EXPECT_EQ(m_dir.starts(1), std::vector<std::string>{"start"});
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

TEST_F(UpdateFlowTest, ClosingTheWindowMidDownloadStopsTheTransferAndRemovesIt)
{
    m_dir.setPackageBytes(std::string(400 * 1024, 'z'));
    m_dir.setManifest("1.0.0.2", "/slow.zip");
    m_boxes.answers = {Answer::Ok};
    ProgressWindowCloser user([this] { return m_dir.server().slowTransferStarted(); });

    EXPECT_EQ(run(m_dir.options()), CheckOutcome::Declined);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[1].text, kKeptText);
    EXPECT_EQ(mainProgramsRunning(), 1u);
    EXPECT_TRUE(test::waitUntil([&] { return m_dir.server().slowTransferAbandoned(); }));
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles()); // temp.zip removed
}

// Updates that must leave the old version in place, with the user told why.
struct RefusedCase
{
    const char* name;
    void (*prepare)(UpdateRunDirectory& dir, UpdaterOptions& options);
    const char* textStart;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedUpdateTest : public UpdateFlowTest, public ::testing::WithParamInterface<RefusedCase>
{
};

const RefusedCase kRefused[] = {
    {"BadSignature",
     [](UpdateRunDirectory& d, UpdaterOptions&) {
         std::string wrong = d.signature();
         wrong[10] = wrong[10] == 'a' ? 'b' : 'a';
         d.setManifest("1.0.0.2", "/pkg.zip", wrong);
     },
     "更新包的签名无效"},
    {"NoSignature",
     [](UpdateRunDirectory& d, UpdaterOptions&) { d.setManifest("1.0.0.2", "/pkg.zip", ""); },
     "更新包的签名无效"},
    {"NoKeyInTheBuild", [](UpdateRunDirectory&, UpdaterOptions& o) { o.publicKeyHex.clear(); },
     "本程序没有配置更新包的验证密钥"},
    {"TruncatedDownload",
     [](UpdateRunDirectory& d, UpdaterOptions&) {
         d.setPackage({{"readme.txt", std::string(100 * 1024, 'n')}});
         d.setManifest("1.0.0.2", "/truncated.zip");
     },
     "更新包下载失败："},
    // However often it is tried again, the server's body ends half way.
    {"TruncatedAgainAndAgain",
     [](UpdateRunDirectory& d, UpdaterOptions& o) {
         d.setPackage({{"readme.txt", std::string(100 * 1024, 'n')}});
         d.setManifest("1.0.0.2", "/truncated.zip");
         o.maxRetries = 999;
         o.retryPause = std::chrono::milliseconds(10);
     },
     "更新包下载失败：服务器给出的文件长度前后矛盾"},
    {"PackageNotFound",
     [](UpdateRunDirectory& d, UpdaterOptions&) { d.setManifest("1.0.0.2", "/missing.zip"); },
     "更新包下载失败：服务器拒绝了请求（HTTP 404）"},
    {"ZipSlip",
     [](UpdateRunDirectory& d, UpdaterOptions&) {
         d.setPackage({{"readme.txt", "new readme"}, {"../escaped.txt", "outside"}});
         d.setManifest("1.0.0.2", "/pkg.zip");
     },
     "更新包已损坏或含有不安全的内容"},
    {"DamagedArchive",
     [](UpdateRunDirectory& d, UpdaterOptions&) {
         const fs::path zip = d.runDir().parent_path() / "damaged.zip";
         test::writeZip(zip, {{"readme.txt", "new readme"}, {"data/book.txt", "NEW BOOK"}});
         std::string bytes = test::readFile(zip);
         bytes[bytes.find("NEW BOOK")] = 'X';
         d.setPackageBytes(bytes);
         d.setManifest("1.0.0.2", "/pkg.zip");
     },
     "更新包已损坏或含有不安全的内容"},
    {"UnwritableTarget",
     [](UpdateRunDirectory& d, UpdaterOptions&) {
         // A folder with content stands where the package puts a file.
         d.setPackage({{"readme.txt", "new readme"},
                       {"data/book.txt/", "", 040755},
                       {"data/book.txt/x", "x"}});
         d.setManifest("1.0.0.2", "/pkg.zip");
     },
     "有文件无法替换"},
    {"NewVersionDoesNotStart",
     [](UpdateRunDirectory& d, UpdaterOptions&) {
         d.setPackage({{"Lumora", "#!/bin/sh\nexit 3\n", 0100755}, {"readme.txt", "new"}});
         d.setManifest("1.0.0.2", "/pkg.zip");
     },
     "新版本无法启动，已恢复原来的版本"},
};

TEST_P(RefusedUpdateTest, OldVersionStaysUserToldOneMainProgramRuns)
{
    UpdaterOptions o = m_dir.options();
    GetParam().prepare(m_dir, o);
    m_boxes.answers = {Answer::Ok};

    const CheckOutcome outcome = run(o);
    EXPECT_TRUE(outcome == CheckOutcome::Refused || outcome == CheckOutcome::RolledBack);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[1].kind, Kind::Warning);
    EXPECT_EQ(m_boxes.shown[1].title, kNoticeTitle);
    EXPECT_TRUE(m_boxes.shown[1].text.startsWith(QString::fromUtf8(GetParam().textStart)))
        << m_boxes.shown[1].text.toStdString();
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles());
    EXPECT_FALSE(fs::exists(m_dir.runDir().parent_path() / "escaped.txt"));
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedUpdateTest, ::testing::ValuesIn(kRefused),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UpdateFlowTest, DeclinedUpdateStartsNoSecondMainProgram)
{
    const pid_t main = m_dir.startMainProgram();
    UpdaterOptions o = m_dir.options();
    o.mainPid = main;
    m_boxes.answers = {Answer::Cancel};

    EXPECT_EQ(run(o), CheckOutcome::Declined);

    EXPECT_EQ(test::runningMainPrograms(m_dir.runDir()), std::vector<pid_t>{main});
    EXPECT_EQ(m_dir.starts(1), std::vector<std::string>{"start"});
}

TEST_F(UpdateFlowTest, InstalledUpdateReplacesTheRunningMainProgram)
{
    const pid_t main = m_dir.startMainProgram();
    // The package replaces the program file of the running instance too.
    m_dir.setPackage(
        {{"Lumora", test::readFile(FAKE_LUMORA), 0100755}, {"readme.txt", "new readme"}});
    m_dir.setManifest("1.0.0.2", "/pkg.zip");
    UpdaterOptions o = m_dir.options();
    o.mainPid = main;
    m_boxes.answers = {Answer::Ok};

    EXPECT_EQ(run(o), CheckOutcome::Installed);
    EXPECT_EQ(test::readFile(m_dir.runDir() / "readme.txt"), "new readme");
    EXPECT_EQ(m_dir.starts(3), (std::vector<std::string>{"start", "terminated", "start"}));
    const auto running = test::runningMainPrograms(m_dir.runDir());
    ASSERT_EQ(running.size(), 1u);
    EXPECT_NE(running[0], main);
}

TEST_F(UpdateFlowTest, MainProgramThatWillNotCloseIsToldToCloseAndTryAgain)
{
    const pid_t stubborn = m_dir.startMainProgram({"--ignore-term"});
    UpdaterOptions o = m_dir.options();
    o.mainPid = stubborn;
    o.mainStopTimeout = 300ms;
    m_boxes.answers = {Answer::Ok};

    EXPECT_EQ(run(o), CheckOutcome::Refused);

    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_TRUE(m_boxes.shown[1].text.contains(QStringLiteral("请关闭 Lumora 后再试一次")))
        << m_boxes.shown[1].text.toStdString();
    EXPECT_EQ(test::runningMainPrograms(m_dir.runDir()), std::vector<pid_t>{stubborn});
    EXPECT_TRUE(fs::exists(m_dir.runDir() / "temp.zip")) << "kept for the next attempt";
    EXPECT_EQ(test::readFile(m_dir.runDir() / "readme.txt"), "old readme");
}

TEST_F(UpdateFlowTest, ProcessIdOfAnotherProgramDoesNotCount)
{
    UpdaterOptions o = m_dir.options();
    o.mainPid = ::getpid(); // alive, but not the run directory's main program
    m_boxes.answers = {Answer::Cancel};

    EXPECT_EQ(run(o), CheckOutcome::Declined);
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

TEST_F(UpdateFlowTest, RunDirectoryThatCannotBeWrittenIsSaidSo)
{
    const test::UnwritableDirectory readOnly(m_dir.runDir());
    if (!readOnly.ok())
        GTEST_SKIP() << "cannot make a directory unwritable here";

    EXPECT_EQ(run(m_dir.options()), CheckOutcome::Refused);

    ASSERT_EQ(m_boxes.shown.size(), 1u); // in place of the offer it cannot keep
    EXPECT_EQ(m_boxes.shown[0].kind, Kind::Warning);
    EXPECT_TRUE(m_boxes.shown[0].text.contains(QStringLiteral("文件夹无法写入")));
    EXPECT_TRUE(m_boxes.shown[0].text.contains(QString::fromStdString(m_dir.runDir().string())));
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

// A whole update over https: manifest and package from a local TLS server
// whose authority the updater is told to trust.
class HttpsUpdateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        test::makeCertificate(s_authority, "Lumora test authority", nullptr, nullptr, true);
        test::makeCertificate(s_server, "127.0.0.1", "IP:127.0.0.1", &s_authority, false);
    }

    static inline test::Certificate s_authority, s_server;
    UpdateRunDirectory m_dir{folderOfThisTest(), &s_server};
    RecordingMessageBoxes m_boxes;
};

TEST_F(HttpsUpdateTest, TrustedAuthorityDeliversTheUpdate)
{
    ASSERT_TRUE(m_dir.server().address("/").starts_with("https://"));
    const fs::path caFile = m_dir.runDir().parent_path() / "ca.pem";
    test::writePem(s_authority, caFile);
    UpdaterOptions options = m_dir.options();
    options.caFile = caFile.string();
    m_boxes.answers = {Answer::Ok};

    ProgressWindowCloser watchdog;
    EXPECT_EQ(UpdateController(options).checkForUpdate(), CheckOutcome::Installed);
    EXPECT_EQ(test::readFile(m_dir.runDir() / "readme.txt"), "new readme");
    EXPECT_EQ(test::readFile(m_dir.runDir() / "data" / "book.txt"), "new book");
}

TEST_F(HttpsUpdateTest, WithoutTheAuthorityNothingIsOffered)
{
    ProgressWindowCloser watchdog;
    EXPECT_EQ(UpdateController(m_dir.options()).checkForUpdate(), CheckOutcome::UpToDate);
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles());
}

} // namespace
} // namespace lumora::update

// SPDX-License-Identifier: GPL-3.0-or-later
// The banner as Lumora runs it: the real banner program on pages from a local
// server, and stand-in programs for the ways a program can fail. The answer
// timer is the test's: it fires only when a test says so.
#include "banner/BannerController.h"
#include "BannerPageServer.h"
#include "ManualTimer.h"
#include "support/TestFiles.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

using lumora::banner::BannerController;
using lumora::banner::BannerDecision;
using lumora::test::BannerPageServer;
using lumora::test::ManualTimer;
using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

constexpr int kEventWaitMs = 30000;
const QString kProgram = QStringLiteral(LUMORA_RUN_DIR "/LumoraBanner");

std::string pageTitled(const std::string& title, const std::string& body = "<p>banner</p>")
{
    return "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>" + body +
           "</body></html>";
}

// The main window's bottom strip: 外形框1 at (7, 244), 460 x 80.
class BannerTest : public ::testing::Test
{
protected:
    void SetUp() override { makeBanner(kProgram); }

    void makeBanner(const QString& program, bool awaited = true)
    {
        m_banner.reset();
        m_window = std::make_unique<QWidget>();
        m_window->resize(480, 360);
        m_frame = new QFrame(m_window.get());
        m_frame->setGeometry(7, 244, 460, 80);
        m_banner =
            std::make_unique<BannerController>(m_frame, program, QStringList{}, m_timer.timer());
        EXPECT_EQ(m_banner->decision(), BannerDecision::NotAwaited);
        // As start-up does before the banner task runs.
        if (awaited)
            m_banner->awaitDecision();
        m_decided = std::make_unique<QSignalSpy>(m_banner.get(), &BannerController::decided);
        m_navigations =
            std::make_unique<QSignalSpy>(m_banner.get(), &BannerController::navigationCompleted);
    }

    void TearDown() override
    {
        m_decided.reset();
        m_navigations.reset();
        m_banner.reset();
    }

    void showWindow()
    {
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Runs the banner task as the application does: on a thread of its own.
    void startBannerTask(const QUrl& address)
    {
        std::thread task(m_banner->navigateRoutine(address));
        task.join();
    }

    void showAndNavigate(const QUrl& address)
    {
        showWindow();
        startBannerTask(address);
    }

    bool waitForDecision() { return m_decided->count() > 0 || m_decided->wait(kEventWaitMs); }
    bool decidedVisible() const { return m_decided->at(0).at(0).toBool(); }

    // What the program reads now from the document it shows.
    std::optional<QString> readNow(const QString& name)
    {
        std::optional<QString> text;
        m_banner->readProperty(name, m_banner.get(), [&](const QString& value) { text = value; });
        if (!QTest::qWaitFor([&] { return text.has_value(); }, kEventWaitMs))
            return std::nullopt;
        return text;
    }

    ManualTimer m_timer;
    std::unique_ptr<QWidget> m_window;
    QFrame* m_frame = nullptr;
    std::unique_ptr<BannerController> m_banner;
    std::unique_ptr<QSignalSpy> m_decided;
    std::unique_ptr<QSignalSpy> m_navigations;
    BannerPageServer m_server;
};

struct DecisionCase
{
    const char* name;
    std::string html;
    int status;
    bool visible;
};

class BannerDecisionTest : public BannerTest, public ::testing::WithParamInterface<DecisionCase>
{
};

TEST_P(BannerDecisionTest, FirstCompletedNavigationDecides)
{
    const DecisionCase& c = GetParam();
    m_server.page("/gg", c.html, c.status);
    showAndNavigate(m_server.url("/gg"));

    ASSERT_TRUE(waitForDecision());
    EXPECT_EQ(decidedVisible(), c.visible);
    EXPECT_EQ(m_banner->bannerWindow()->isVisible(), c.visible);
    EXPECT_EQ(m_banner->state(),
              c.visible ? BannerController::State::Shown : BannerController::State::Hidden);
    EXPECT_EQ(m_banner->decision(), BannerDecision::Decided);
    EXPECT_EQ(m_navigations->count(), 1);
    EXPECT_EQ(m_decided->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BannerDecisionTest,
    ::testing::Values(
        DecisionCase{"Advert", pageTitled("广告"), 200, true},
        DecisionCase{"TrailingBlank", pageTitled("广告 "), 200, false},
        DecisionCase{"LeadingNewline", pageTitled("\n广告"), 200, false},
        DecisionCase{"Doubled", pageTitled("广告广告"), 200, false},
        DecisionCase{"OtherTitle", pageTitled("新闻"), 200, false},
        DecisionCase{"EmptyTitle", pageTitled(""), 200, false},
        DecisionCase{"NoTitle", "<html><body>广告</body></html>", 200, false},
        DecisionCase{"NotFound", pageTitled("找不到"), 404, false},
        DecisionCase{"ServerError", "", 500, false},
        // The live document's title counts, not the markup's.
        DecisionCase{"TitleSetByScript",
                     pageTitled("新闻", "<script>document.title = '广告';</script>"), 200, true},
        DecisionCase{"ScriptErrors",
                     pageTitled("广告", "<script>undefinedFunction();</script>"
                                        "<script>throw new Error('broken');</script>"),
                     200, true},
        // Page scripts cannot fake the title that the reader sees.
        DecisionCase{"GettersReplaced",
                     pageTitled("新闻", "<script>for (const [type, name] of [[Document, 'title'], "
                                        "[Node, 'textContent'], [HTMLElement, 'innerText']]) "
                                        "Object.defineProperty(type.prototype, name, "
                                        "{get: () => '广告'});</script>"),
                     200, false}),
    [](const ::testing::TestParamInfo<DecisionCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST_F(BannerTest, UnreachableHostHides)
{
    showAndNavigate(BannerPageServer::closedPortUrl());

    ASSERT_TRUE(waitForDecision());
    EXPECT_FALSE(decidedVisible());
    EXPECT_FALSE(m_banner->bannerWindow()->isVisible());
}

// Until start-up awaits the decision, a completed navigation decides nothing;
// the first one after it does.
TEST_F(BannerTest, OnlyANavigationAfterTheDecisionIsAwaitedDecides)
{
    makeBanner(kProgram, false);
    m_server.page("/gg", pageTitled("广告"));
    showAndNavigate(m_server.url("/gg"));
    ASSERT_TRUE(m_navigations->count() > 0 || m_navigations->wait(kEventWaitMs));
    EXPECT_EQ(m_banner->decision(), BannerDecision::NotAwaited);
    EXPECT_EQ(m_decided->count(), 0);
    EXPECT_EQ(m_banner->state(), BannerController::State::Loading);

    m_banner->awaitDecision();
    startBannerTask(m_server.url("/gg"));
    ASSERT_TRUE(waitForDecision());
    EXPECT_TRUE(decidedVisible());
    EXPECT_EQ(m_banner->decision(), BannerDecision::Decided);
}

TEST_F(BannerTest, PageThatNeverFinishesStaysVisibleUndecided)
{
    showAndNavigate(
        m_server.hangingPage("<html><head><title>新闻</title></head><body><p>loading</p>"));

    // The page's head is in the program's document, yet it never completes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readNow(u"title"_s) == u"新闻"_s; }, kEventWaitMs));
    EXPECT_EQ(m_navigations->count(), 0);
    EXPECT_EQ(m_banner->decision(), BannerDecision::Awaited);
    EXPECT_EQ(m_banner->state(), BannerController::State::Loading);
    EXPECT_TRUE(m_banner->bannerWindow()->isVisible());
    EXPECT_EQ(m_decided->count(), 0);
}

struct SequenceCase
{
    const char* name;
    const char* firstTitle;
    const char* secondTitle;
    bool visible;
};

class BannerSequenceTest : public BannerTest, public ::testing::WithParamInterface<SequenceCase>
{
};

TEST_P(BannerSequenceTest, LaterNavigationsChangeNothing)
{
    const SequenceCase& c = GetParam();
    m_server.page("/gg", pageTitled(c.firstTitle,
                                    "<script>addEventListener('load', () => setTimeout(() => "
                                    "{ location.href = '/next'; }, 300));</script>"));
    m_server.page("/next", pageTitled(c.secondTitle));
    showAndNavigate(m_server.url("/gg"));

    ASSERT_TRUE(waitForDecision());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_navigations->count() >= 2; }, kEventWaitMs));
    EXPECT_EQ(readNow(u"URL"_s), m_server.url("/next").toString());
    EXPECT_EQ(m_decided->count(), 1);
    EXPECT_EQ(m_banner->bannerWindow()->isVisible(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Pages, BannerSequenceTest,
                         ::testing::Values(SequenceCase{"OtherThenAdvert", "新闻", "广告", false},
                                           SequenceCase{"AdvertThenOther", "广告", "新闻", true}),
                         [](const ::testing::TestParamInfo<SequenceCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(BannerTest, ProgramWaitsForTheFramesFirstPaint)
{
    m_server.page("/gg", pageTitled("广告"));
    m_banner->navigate(m_server.url("/gg"));
    QSignalSpy started(m_banner.get(), &BannerController::programStarted);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_banner->bannerWindow(), nullptr);
    EXPECT_EQ(started.count(), 0);

    showWindow();
    ASSERT_TRUE(waitForDecision());
    EXPECT_EQ(started.count(), 1);
    QWidget* window = m_banner->bannerWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), m_frame);
    EXPECT_EQ(window->geometry(), m_frame->rect());
}

TEST_F(BannerTest, NoPageAskedForStartsNoProgram)
{
    QSignalSpy started(m_banner.get(), &BannerController::programStarted);
    showWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_banner->bannerWindow(), nullptr);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(m_banner->state(), BannerController::State::Loading);
}

TEST_F(BannerTest, StopEndsTheRequestsOfAPageThatKeepsAsking)
{
    // A page that asks its server for more every 50 ms as long as it runs.
    m_server.page("/gg", pageTitled("广告", "<script>setInterval(() => fetch('/more?' + "
                                            "Date.now()), 50);</script>"));
    showAndNavigate(m_server.url("/gg"));
    ASSERT_TRUE(waitForDecision());
    ASSERT_TRUE(decidedVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.requests("/more") >= 3; }, kEventWaitMs));

    m_banner->stop();
    const int atStop = m_server.requests("/more");
    EXPECT_FALSE(m_banner->bannerWindow()->isVisible());
    EXPECT_EQ(m_banner->state(), BannerController::State::Hidden);
    EXPECT_EQ(m_decided->count(), 1);
    // Twenty periods of the page's timer: one request may have been on its way.
    QTest::qWait(1000);
    EXPECT_LE(m_server.requests("/more"), atStop + 1);
    EXPECT_EQ(readNow(u"title"_s), QString());
    // A later navigate asks for nothing.
    startBannerTask(m_server.url("/gg"));
    QTest::qWait(300);
    EXPECT_EQ(m_server.requests("/gg"), 1);
}

TEST_F(BannerTest, StoppedBeforeItsProgramStartedAsksForNothing)
{
    m_server.page("/gg", pageTitled("广告"));
    QSignalSpy started(m_banner.get(), &BannerController::programStarted);
    m_banner->navigate(m_server.url("/gg"));
    m_banner->stop();
    showWindow();
    startBannerTask(m_server.url("/gg"));
    QTest::qWait(300);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(m_banner->bannerWindow(), nullptr);
    EXPECT_EQ(m_server.requests("/gg"), 0);
    ASSERT_EQ(m_decided->count(), 1);
    EXPECT_FALSE(decidedVisible());
}

// The X11 side of the banner, run by banner_x11_test under Xvfb: the program's
// window lies inside a native window over the frame, 超文本浏览框1's place and
// size; the main window keeps its one native window and everything in it.
struct XWindow
{
    xcb_window_t id = 0;
    QRect geometry;
};

std::vector<XWindow> xChildren(quintptr window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::vector<XWindow> children;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(window)), nullptr);
    if (!tree)
        return children;
    const xcb_window_t* ids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, ids[i]), nullptr);
        if (geometry)
            children.push_back(
                {ids[i], QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
        std::free(geometry);
    }
    std::free(tree);
    return children;
}

class WindowIdWatch final : public QObject
{
public:
    int changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange)
            ++changes;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(BannerTest, UnderX11TheBannerDrawsInsideTheOneMainWindow)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs X11";
    auto* box = new QLineEdit(u"请输入卦名"_s, m_window.get());
    box->setGeometry(37, 111, 341, 20);
    showWindow();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    box->setFocus();
    box->selectAll();
    const WId mainId = m_window->winId();
    QWindow* const mainWindow = m_window->windowHandle();
    WindowIdWatch watch;
    m_window->installEventFilter(&watch);
    m_server.page("/gg", pageTitled("广告", "<body style='background:#2050a0'></body>"));
    startBannerTask(m_server.url("/gg"));

    ASSERT_TRUE(waitForDecision());
    ASSERT_TRUE(decidedVisible());
    QWidget* banner = m_banner->bannerWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return xChildren(banner->winId()).size() == 1; }, kEventWaitMs));
    EXPECT_EQ(xChildren(banner->winId()).at(0).geometry, QRect(-2, -2, 500, 95));
    // Over the frame, as a child of the main window's own native window.
    const std::vector<XWindow> inMain = xChildren(mainId);
    ASSERT_EQ(inMain.size(), 1u);
    EXPECT_EQ(inMain.at(0).id, xcb_window_t(banner->winId()));
    EXPECT_EQ(inMain.at(0).geometry, QRect(7, 244, 460, 80));
    EXPECT_EQ(m_frame->internalWinId(), WId(0));
    EXPECT_EQ(box->internalWinId(), WId(0));

    EXPECT_EQ(m_window->winId(), mainId);
    EXPECT_EQ(m_window->windowHandle(), mainWindow);
    EXPECT_EQ(watch.changes, 0);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), u"请输入卦名"_s);
}

// The ways a banner program can fail Lumora, played by small shell scripts
// that read Lumora's commands line by line.
struct FailingProgram
{
    const char* name;
    const char* script; // nullptr: no program at all
    bool fireTimer;     // the read gets no answer in time
    bool shownFirst;    // the banner is shown before it goes
};

class BannerProgramFailureTest : public BannerTest,
                                 public ::testing::WithParamInterface<FailingProgram>
{
};

TEST_P(BannerProgramFailureTest, MeansAHiddenBannerAndLumoraGoesOn)
{
    const FailingProgram& c = GetParam();
    const fs::path dir = lumora::test::freshDirectory(LUMORA_TEST_TMP, c.name);
    const fs::path program = dir / "LumoraBanner";
    if (c.script) {
        lumora::test::writeFile(program, std::string("#!/bin/sh\n") + c.script);
        fs::permissions(program, fs::perms::owner_all);
    }
    makeBanner(QString::fromStdString(program.string()));
    showAndNavigate(QUrl(u"http://127.0.0.1:1/gg"_s));

    if (c.fireTimer) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_timer.pending() == 1; }, kEventWaitMs));
        m_timer.fireAll();
    }
    ASSERT_TRUE(waitForDecision());
    EXPECT_EQ(decidedVisible(), c.shownFirst);
    ASSERT_NE(m_banner->bannerWindow(), nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !m_banner->bannerWindow()->isVisible(); }, kEventWaitMs));
    EXPECT_EQ(m_decided->count(), 1);
    // Reads go on answering, empty.
    std::optional<QString> title;
    m_banner->readProperty(u"title"_s, m_banner.get(), [&](const QString& text) { title = text; });
    m_timer.fireAll();
    EXPECT_EQ(title, QString());
}

constexpr const char* kNavigatedThenAnswers = "read -r navigate\n"
                                              "echo '{\"navigated\":true}'\n"
                                              "read -r title\n";

INSTANTIATE_TEST_SUITE_P(
    Programs, BannerProgramFailureTest,
    ::testing::Values(FailingProgram{"Missing", nullptr, false, false},
                      FailingProgram{"CrashesAtOnce", "kill -SEGV $$\n", false, false},
                      FailingProgram{"ExitsAtOnce", "exit 0\n", false, false},
                      FailingProgram{"CrashesBeforeTheAnswer",
                                     "read -r navigate\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "read -r title\nkill -KILL $$\n",
                                     false, false},
                      FailingProgram{"NeverAnswersTheRead",
                                     "read -r navigate\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "exec cat >/dev/null\n",
                                     true, false},
                      FailingProgram{"ShowsThenCrashes",
                                     "read -r navigate\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "read -r title\n"
                                     "echo '{\"property\":1,\"text\":\"广告\"}'\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "kill -KILL $$\n",
                                     false, true},
                      FailingProgram{"TalksPastTheLineLimit",
                                     "read -r navigate\n"
                                     "head -c 5000000 /dev/zero | tr '\\0' a\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "exec cat >/dev/null\n",
                                     false, false},
                      // Past a rate of lines the program is ended, whatever it says.
                      FailingProgram{"FloodsWithLines",
                                     "read -r navigate\n"
                                     "exec yes x\n",
                                     false, false},
                      FailingProgram{"FloodsWithReports",
                                     "read -r navigate\n"
                                     "exec yes '{\"navigated\":true}'\n",
                                     false, false},
                      FailingProgram{"ShowsThenFloods",
                                     "read -r navigate\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "read -r title\n"
                                     "echo '{\"property\":1,\"text\":\"广告\"}'\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "exec yes x\n",
                                     false, true}),
    [](const ::testing::TestParamInfo<FailingProgram>& testCase) {
        return std::string(testCase.param.name);
    });

// Long lines within the line limit, as fast as they come: past a rate of bytes
// Lumora stops reading and the program is gone, not left to take a core.
TEST_F(BannerTest, AProgramThatFloodsItsChannelIsEnded)
{
    const fs::path dir = lumora::test::freshDirectory(LUMORA_TEST_TMP, "FloodsWithBytes");
    const fs::path program = dir / "LumoraBanner";
    lumora::test::writeFile(dir / "line", std::string(1024 * 1024, 'x') + "\n");
    lumora::test::writeFile(program, "#!/bin/sh\n"
                                     "echo $$ > '" +
                                         (dir / "pid").string() +
                                         "'\n"
                                         "read -r navigate\n"
                                         "while :; do cat '" +
                                         (dir / "line").string() + "'; done\n");
    fs::permissions(program, fs::perms::owner_all);
    makeBanner(QString::fromStdString(program.string()));
    showAndNavigate(QUrl(u"http://127.0.0.1:1/gg"_s));

    ASSERT_TRUE(waitForDecision());
    EXPECT_FALSE(decidedVisible());
    EXPECT_FALSE(m_banner->bannerWindow()->isVisible());
    const pid_t pid = std::stoi(lumora::test::readFile(dir / "pid"));
    EXPECT_TRUE(QTest::qWaitFor([pid] { return ::kill(pid, 0) != 0; }, kEventWaitMs));
}

TEST_F(BannerTest, WhatIsNotAMessageIsIgnoredAndALateAnswerToo)
{
    const fs::path dir = lumora::test::freshDirectory(LUMORA_TEST_TMP, "LateAnswer");
    const fs::path program = dir / "LumoraBanner";
    const fs::path go = dir / "go";
    ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
    lumora::test::writeFile(program, "#!/bin/sh\n"
                                     "read -r navigate\n"
                                     "echo 'Chromium says hello'\n"
                                     "echo '{\"navigated\":\"yes\"}'\n"
                                     "echo '[{\"navigated\":true}]'\n"
                                     "echo '{\"navigated\":true}'\n"
                                     "read -r title\n"
                                     "read -r go < '" +
                                         go.string() +
                                         "'\n"
                                         "echo '{\"property\":1,\"text\":\"广告\"}'\n"
                                         "echo '{\"navigated\":true}'\n"
                                         "exec cat >/dev/null\n");
    fs::permissions(program, fs::perms::owner_all);
    makeBanner(QString::fromStdString(program.string()));
    showAndNavigate(QUrl(u"http://127.0.0.1:1/gg"_s));

    // Only the one real report counted; the decision waits for the title.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_timer.pending() == 1; }, kEventWaitMs));
    EXPECT_EQ(m_navigations->count(), 1);
    EXPECT_EQ(m_banner->decision(), BannerDecision::Deciding);
    m_timer.fireAll();
    ASSERT_TRUE(waitForDecision());
    EXPECT_FALSE(decidedVisible());

    // Now "广告" comes, and a navigation after it to know it has been read.
    // Once the program waits for it (its read request is on its way meanwhile).
    int fifo = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (fifo = ::open(go.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, kEventWaitMs));
    ASSERT_EQ(::write(fifo, "go\n", 3), 3);
    ::close(fifo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_navigations->count() == 2; }, kEventWaitMs));
    EXPECT_EQ(m_decided->count(), 1);
    EXPECT_FALSE(m_banner->bannerWindow()->isVisible());
}

// The document's properties, read by the real program as Lumora asks for them.
struct PropertyCase
{
    const char* property;
    QString expected;
};

constexpr const char* kDocument =
    "<!DOCTYPE html><html lang=\"zh\"><head><title> 读取  文档 </title></head>"
    "<body><p>第一段</p><p>第二段</p></body></html>";

class ReadPropertyTest : public ::testing::TestWithParam<PropertyCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_server = new BannerPageServer;
        s_server->page("/doc", kDocument);
        s_window = new QWidget;
        s_window->resize(480, 360);
        auto* frame = new QFrame(s_window);
        frame->setGeometry(7, 244, 460, 80);
        s_timer = new ManualTimer;
        s_banner = new BannerController(frame, kProgram, {}, s_timer->timer());
        s_banner->awaitDecision();
        s_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window));
        s_banner->navigate(s_server->url("/doc"));
        QSignalSpy decided(s_banner, &BannerController::decided);
        ASSERT_TRUE(decided.wait(kEventWaitMs));
    }

    static void TearDownTestSuite()
    {
        delete s_banner;
        delete s_window;
        delete s_timer;
        delete s_server;
    }

    static BannerPageServer* s_server;
    static QWidget* s_window;
    static ManualTimer* s_timer;
    static BannerController* s_banner;
};

BannerPageServer* ReadPropertyTest::s_server = nullptr;
QWidget* ReadPropertyTest::s_window = nullptr;
ManualTimer* ReadPropertyTest::s_timer = nullptr;
BannerController* ReadPropertyTest::s_banner = nullptr;

TEST_P(ReadPropertyTest, ReadsTheDocument)
{
    const QString name = QString::fromUtf8(GetParam().property);
    const QString expected =
        GetParam().expected == u"<url>" ? s_server->url("/doc").toString() : GetParam().expected;
    int calls = 0;
    std::optional<QString> text;
    s_banner->readProperty(name, s_banner, [&](const QString& value) {
        text = value;
        ++calls;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return text.has_value(); }, kEventWaitMs));
    EXPECT_EQ(*text, expected) << GetParam().property;
    // The answer came; its time-out finds nothing more to answer.
    s_timer->fireAll();
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, ReadPropertyTest,
    ::testing::Values(
        // Blanks stay as written.
        PropertyCase{"title", QStringLiteral(" 读取  文档 ")},
        PropertyCase{"outerHTML",
                     QStringLiteral("<html lang=\"zh\"><head><title> 读取  文档 </title></head>"
                                    "<body><p>第一段</p><p>第二段</p></body></html>")},
        PropertyCase{"innerText", QStringLiteral("第一段\n\n第二段")},
        PropertyCase{"URL", QStringLiteral("<url>")},
        PropertyCase{"characterSet", QStringLiteral("UTF-8")},
        PropertyCase{"childElementCount", QStringLiteral("1")},
        PropertyCase{"hidden", QStringLiteral("false")},
        // Names are exact: only these two go to the root element.
        PropertyCase{"outerhtml", QString()},
        // Objects, functions and unknown names have no text.
        PropertyCase{"body", QString()}, PropertyCase{"createElement", QString()},
        PropertyCase{"noSuchProperty", QString()}, PropertyCase{"", QString()},
        // A name is only ever a name, never script nor a message of its own.
        PropertyCase{"\"])+document.title+([\"", QString()},
        PropertyCase{"'+document.title+'", QString()}, PropertyCase{"title\\", QString()},
        PropertyCase{"title\"}\n{\"navigate\":\"http://127.0.0.1:1/\"}", QString()}),
    [](const ::testing::TestParamInfo<PropertyCase>& testCase) {
        // Test names allow only letters, digits and underscores.
        std::string name = std::to_string(testCase.index) + "_";
        for (const char c : std::string(testCase.param.property))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace

#include "banner/BannerController.h"
#include "BannerPageServer.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using lumora::banner::BannerController;
using lumora::test::BannerPageServer;

namespace {

constexpr int kDecisionWaitMs = 20000;
const std::filesystem::path kModule = std::filesystem::path(LUMORA_RUN_DIR) / "LumoraBanner";

// The main window's bottom strip: 外形框1 at (7, 244), 460 x 80.
class BannerTest : public ::testing::Test
{
protected:
    BannerTest()
    {
        m_window.resize(480, 360);
        m_frame = new QFrame(&m_window);
        m_frame->setGeometry(7, 244, 460, 80);
        m_banner = std::make_unique<BannerController>(m_frame, kModule);
        m_banner->setBannerEventCount(1);
        m_window.show();
    }

    // Runs the banner task as the application does: on a thread of its own.
    void startBannerTask(const QUrl& address)
    {
        std::thread task(m_banner->navigateRoutine(address));
        task.join();
    }

    bool waitForDecision(QSignalSpy& decided)
    {
        return decided.count() > 0 || decided.wait(kDecisionWaitMs);
    }

    QWidget m_window;
    QFrame* m_frame = nullptr;
    std::unique_ptr<BannerController> m_banner;
    BannerPageServer m_server;
};

std::string pageTitled(const std::string& title, const std::string& body = "<p>banner</p>")
{
    return "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>" + body +
           "</body></html>";
}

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
    QSignalSpy decided(m_banner.get(), &BannerController::decided);
    startBannerTask(m_server.url("/gg"));

    ASSERT_TRUE(waitForDecision(decided));
    EXPECT_EQ(decided.at(0).at(0).toBool(), c.visible);
    EXPECT_EQ(m_banner->browser()->isVisible(), c.visible);
    EXPECT_EQ(m_banner->state(),
              c.visible ? BannerController::State::Shown : BannerController::State::Hidden);
    EXPECT_EQ(m_banner->bannerEventCount(), 2);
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
    QSignalSpy decided(m_banner.get(), &BannerController::decided);
    startBannerTask(BannerPageServer::closedPortUrl());

    ASSERT_TRUE(waitForDecision(decided));
    EXPECT_FALSE(decided.at(0).at(0).toBool());
    EXPECT_FALSE(m_banner->browser()->isVisible());
}

TEST_F(BannerTest, PageThatNeverFinishesStaysVisibleUndecided)
{
    m_server.hangingPage("/gg", "<html><head><title>新闻</title></head><body>loading");
    QSignalSpy decided(m_banner.get(), &BannerController::decided);
    QSignalSpy created(m_banner.get(), &BannerController::browserCreated);
    startBannerTask(m_server.url("/gg"));

    ASSERT_TRUE(created.wait(kDecisionWaitMs));
    EXPECT_FALSE(decided.wait(3000));
    EXPECT_EQ(m_banner->bannerEventCount(), 1);
    EXPECT_EQ(m_banner->state(), BannerController::State::Loading);
    EXPECT_TRUE(m_banner->browser()->isVisible());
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
    QSignalSpy decided(m_banner.get(), &BannerController::decided);
    startBannerTask(m_server.url("/gg"));

    ASSERT_TRUE(waitForDecision(decided));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_banner->bannerEventCount() >= 3; }, kDecisionWaitMs));
    QTest::qWait(200);
    EXPECT_EQ(qobject_cast<QWebEngineView*>(m_banner->browser())->url(), m_server.url("/next"));
    EXPECT_EQ(decided.count(), 1);
    EXPECT_EQ(m_banner->browser()->isVisible(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Pages, BannerSequenceTest,
                         ::testing::Values(SequenceCase{"OtherThenAdvert", "新闻", "广告", false},
                                           SequenceCase{"AdvertThenOther", "广告", "新闻", true}),
                         [](const ::testing::TestParamInfo<SequenceCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(BannerTest, BrowserWaitsForTheFramesFirstPaint)
{
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(7, 244, 460, 80);
    BannerController banner(frame, kModule);
    banner.setBannerEventCount(1);
    m_server.page("/gg", pageTitled("广告"));
    banner.navigate(m_server.url("/gg"));
    QTest::qWait(100);
    EXPECT_EQ(banner.browser(), nullptr);

    QSignalSpy decided(&banner, &BannerController::decided);
    window.show();
    ASSERT_TRUE(decided.wait(kDecisionWaitMs));
    auto* browser = qobject_cast<QWebEngineView*>(banner.browser());
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->parentWidget(), frame);
    EXPECT_EQ(browser->objectName(), QStringLiteral("超文本浏览框1"));
    EXPECT_EQ(browser->geometry(), QRect(-2, -2, 500, 95));
    EXPECT_EQ(browser->zoomFactor(), 1.0);
    EXPECT_FALSE(browser->page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
}

TEST_F(BannerTest, NoPageAskedForStartsNoEngine)
{
    // The fixture's window is shown and painted; nothing was navigated.
    QTest::qWait(300);
    EXPECT_EQ(m_banner->browser(), nullptr);
    EXPECT_EQ(m_banner->state(), BannerController::State::Loading);
}

// Under X11 Qt makes the window anew when the browser arrives (offscreen it
// does not): the search box must keep the focus and its selected prompt.
// Run by banner_x11_test under Xvfb.
TEST_F(BannerTest, UnderX11FocusedBoxKeepsItsSelection)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs X11";
    auto* box = new QLineEdit(QStringLiteral("请输入卦名"), &m_window);
    box->setGeometry(37, 111, 341, 20);
    box->show();
    m_window.activateWindow();
    box->setFocus();
    box->selectAll();
    m_server.page("/gg", pageTitled("广告"));
    QSignalSpy decided(m_banner.get(), &BannerController::decided);
    startBannerTask(m_server.url("/gg"));

    ASSERT_TRUE(waitForDecision(decided));
    QTest::qWait(500);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("请输入卦名"));
}

TEST_F(BannerTest, MissingEngineModuleHidesWithoutABrowser)
{
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(7, 244, 460, 80);
    BannerController banner(frame, std::filesystem::path(LUMORA_TEST_TMP) / "NoSuchModule");
    banner.setBannerEventCount(1);
    QSignalSpy decided(&banner, &BannerController::decided);
    window.show();
    banner.navigate(m_server.url("/gg"));

    ASSERT_TRUE(decided.wait(kDecisionWaitMs));
    EXPECT_FALSE(decided.at(0).at(0).toBool());
    EXPECT_EQ(banner.browser(), nullptr);
    EXPECT_EQ(banner.state(), BannerController::State::Hidden);
}

} // namespace

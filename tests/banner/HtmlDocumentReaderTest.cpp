// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/HtmlDocumentReader.h"
#include "BannerPageServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

using lumora::banner::HtmlDocumentReader;
using lumora::test::BannerPageServer;

namespace {

constexpr const char* kPage =
    "<!DOCTYPE html><html lang=\"zh\"><head><title> 读取  文档 </title></head>"
    "<body><p>第一段</p><p>第二段</p></body></html>";

std::optional<QString> read(const HtmlDocumentReader& reader, const QString& name,
                            int timeoutMs = HtmlDocumentReader::kReadTimeoutMs)
{
    QObject context;
    std::optional<QString> text;
    reader.readProperty(
        name, &context, [&](const QString& value) { text = value; }, timeoutMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text.has_value(); }, timeoutMs + 5000));
    return text;
}

// Returns once the page has answered a script run after everything asked of
// it before: the answers come back in order.
void waitForThePagesAnswers(QWebEngineView& browser)
{
    bool answered = false;
    browser.page()->runJavaScript(QStringLiteral("1"), QWebEngineScript::ApplicationWorld,
                                  [&](const QVariant&) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 20000));
}

class HtmlDocumentReaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = new BannerPageServer;
        s_server->page("/doc", kPage);
        s_browser = new QWebEngineView;
        s_browser->resize(300, 200);
        s_browser->show();
        QSignalSpy loaded(s_browser, &QWebEngineView::loadFinished);
        s_browser->load(s_server->url("/doc"));
        ASSERT_TRUE(loaded.wait(20000));
        ASSERT_TRUE(loaded.at(0).at(0).toBool());
    }

    static void TearDownTestSuite()
    {
        delete s_browser;
        delete s_server;
    }

    static BannerPageServer* s_server;
    static QWebEngineView* s_browser;
};

BannerPageServer* HtmlDocumentReaderTest::s_server = nullptr;
QWebEngineView* HtmlDocumentReaderTest::s_browser = nullptr;

TEST_F(HtmlDocumentReaderTest, BrowserIsFoundDepthFirstBelowAWindow)
{
    QWidget window;
    auto* first = new QWidget(&window);
    auto* nested = new QWidget(first);
    auto* deep = new QWebEngineView(nested);
    auto* direct = new QWebEngineView(&window);

    EXPECT_EQ(HtmlDocumentReader::findBrowserWindow(&window), deep);
    EXPECT_EQ(HtmlDocumentReader::findBrowserWindow(direct), nullptr);
    QPointer<QWebEnginePage> document;
    // A browser given itself is used without searching below it.
    ASSERT_TRUE(HtmlDocumentReader::documentFromWindow(direct, document));
    EXPECT_EQ(document, direct->page());
    ASSERT_TRUE(HtmlDocumentReader::documentFromWindow(&window, document));
    EXPECT_EQ(document, deep->page());
}

TEST_F(HtmlDocumentReaderTest, WithoutADocumentEveryReadIsEmpty)
{
    QWidget plain;
    new QWidget(&plain);
    HtmlDocumentReader reader;
    EXPECT_FALSE(reader.attachToWindow(&plain));
    EXPECT_FALSE(reader.attachToWindow(nullptr));
    EXPECT_FALSE(reader.hasDocument());
    EXPECT_EQ(read(reader, QStringLiteral("title")), QString());
}

TEST_F(HtmlDocumentReaderTest, CloneKeepsItsOwnReference)
{
    HtmlDocumentReader reader;
    ASSERT_TRUE(reader.attachToWindow(s_browser));
    HtmlDocumentReader copy = reader.clone();
    reader.destroy();
    EXPECT_EQ(read(reader, QStringLiteral("title")), QString());
    EXPECT_EQ(read(copy, QStringLiteral("title")), QStringLiteral(" 读取  文档 "));
}

TEST_F(HtmlDocumentReaderTest, PageGoneBeforeTheAnswerReadsEmpty)
{
    auto* browser = new QWebEngineView;
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    browser->load(s_server->url("/doc"));
    ASSERT_TRUE(loaded.wait(20000));
    HtmlDocumentReader reader;
    ASSERT_TRUE(reader.attachToWindow(browser));

    QObject context;
    std::optional<QString> text;
    reader.readProperty(QStringLiteral("title"), &context,
                        [&](const QString& value) { text = value; });
    delete browser;
    ASSERT_TRUE(QTest::qWaitFor([&] { return text.has_value(); }, 5000));
    EXPECT_EQ(*text, QString());
    EXPECT_FALSE(reader.hasDocument());
}

TEST_F(HtmlDocumentReaderTest, HungPageReadsEmptyWithinTheTimeLimit)
{
    auto browser = std::make_unique<QWebEngineView>();
    QSignalSpy loaded(browser.get(), &QWebEngineView::loadFinished);
    browser->load(s_server->url("/doc"));
    ASSERT_TRUE(loaded.wait(20000));
    HtmlDocumentReader reader;
    ASSERT_TRUE(reader.attachToWindow(browser.get()));
    browser->page()->runJavaScript(QStringLiteral("for (;;) {}"));

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(read(reader, QStringLiteral("title"), 300), QString());
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(HtmlDocumentReaderTest, NoCallbackAfterTheContextIsGone)
{
    HtmlDocumentReader reader;
    ASSERT_TRUE(reader.attachToWindow(s_browser));
    bool called = false;
    {
        QObject context;
        reader.readProperty(
            QStringLiteral("title"), &context, [&](const QString&) { called = true; }, 200);
    }
    waitForThePagesAnswers(*s_browser);
    EXPECT_FALSE(called);
}

TEST_F(HtmlDocumentReaderTest, AnAnswerAfterTheTimeLimitIsNotDeliveredAgain)
{
    HtmlDocumentReader reader;
    ASSERT_TRUE(reader.attachToWindow(s_browser));
    // The page is busy for a while, then answers.
    s_browser->page()->runJavaScript(
        QStringLiteral("const end = Date.now() + 600; while (Date.now() < end) {}"));
    QObject context;
    QStringList answers;
    reader.readProperty(
        QStringLiteral("title"), &context, [&](const QString& text) { answers << text; }, 100);
    waitForThePagesAnswers(*s_browser);
    EXPECT_EQ(answers, QStringList{QString()});
}

} // namespace

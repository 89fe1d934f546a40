#include "banner/HtmlDocumentReader.h"
#include "BannerPageServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <cctype>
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
    int calls = 0;
    reader.readProperty(
        name, &context,
        [&](const QString& value) {
            text = value;
            ++calls;
        },
        timeoutMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text.has_value(); }, timeoutMs + 5000));
    // A late answer after the time-out must not run the callback again.
    QTest::qWait(50);
    EXPECT_LE(calls, 1);
    return text;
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

struct PropertyCase
{
    const char* property;
    QString expected;
};

class ReadPropertyTest : public HtmlDocumentReaderTest,
                         public ::testing::WithParamInterface<PropertyCase>
{
};

TEST_P(ReadPropertyTest, ReadsTheDocument)
{
    HtmlDocumentReader reader;
    ASSERT_TRUE(reader.attachToWindow(s_browser));
    const QString name = QString::fromUtf8(GetParam().property);
    const QString expected =
        GetParam().expected == u"<url>" ? s_server->url("/doc").toString() : GetParam().expected;
    EXPECT_EQ(read(reader, name), expected) << GetParam().property;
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
        // A name is only ever a name, never script.
        PropertyCase{"\"])+document.title+([\"", QString()},
        PropertyCase{"'+document.title+'", QString()}, PropertyCase{"title\\", QString()}),
    [](const ::testing::TestParamInfo<PropertyCase>& testCase) {
        // Test names allow only letters, digits and underscores.
        std::string name = std::to_string(testCase.index) + "_";
        for (const char c : std::string(testCase.param.property))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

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
    QTest::qWait(500);
    EXPECT_FALSE(called);
}

} // namespace

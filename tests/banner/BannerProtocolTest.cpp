// SPDX-License-Identifier: GPL-3.0-or-later
// What Lumora and the banner program say to each other, and what neither side
// takes for a message.
#include "banner/BannerProtocol.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora::banner {
namespace {

bool same(const BannerMessage& a, const BannerMessage& b)
{
    return a.kind == b.kind && a.address == b.address && a.name == b.name && a.text == b.text &&
           a.id == b.id && a.ok == b.ok;
}

struct RoundTrip
{
    const char* name;
    BannerMessage message;
};

class BannerMessageRoundTrip : public ::testing::TestWithParam<RoundTrip>
{
};

TEST_P(BannerMessageRoundTrip, OneLineThatReadsBackAsItWas)
{
    const BannerMessage& message = GetParam().message;
    const QByteArray line = message.encode();
    ASSERT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1);
    const std::optional<BannerMessage> decoded = BannerMessage::decode(line.chopped(1));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(same(*decoded, message));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BannerMessageRoundTrip,
    ::testing::Values(
        RoundTrip{"Navigate",
                  BannerMessage::navigate(QUrl(u"http://127.0.0.1:8080/gg?a=1&b=广"_s))},
        RoundTrip{"Read", BannerMessage::read(7, u"title"_s)},
        RoundTrip{"ReadOddName", BannerMessage::read(1, u"\"])+document.title+([\"\n"_s)},
        RoundTrip{"NavigatedOk", BannerMessage::navigated(true)},
        RoundTrip{"NavigationFailed", BannerMessage::navigated(false)},
        RoundTrip{"Property", BannerMessage::property(3, u"广告"_s)},
        // A page's text with line breaks and what looks like a message of its
        // own stays one text on one line.
        RoundTrip{"PropertyThatLooksLikeMessages",
                  BannerMessage::property(4, u"x\"}\n{\"navigated\":true}\r\n\u2028广告"_s)},
        RoundTrip{"EmptyText", BannerMessage::property(9007199254740991, QString())}),
    [](const ::testing::TestParamInfo<RoundTrip>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(BannerMessageDecode, RefusesWhatIsNotAMessage)
{
    for (const char* line :
         {"", "not json", "[1]", "\"navigated\"", "{}", "{\"navigated\":\"yes\"}",
          "{\"navigated\":1}", "{\"navigated\":true,\"extra\":1}", "{\"property\":1}",
          "{\"property\":\"1\",\"text\":\"广告\"}", "{\"property\":1.5,\"text\":\"广告\"}",
          "{\"property\":1,\"text\":7}", "{\"read\":\"title\"}", "{\"navigate\":5}",
          "{\"navigate\":\"http://[::1\"}", "{\"navigated\":true}{\"navigated\":true}"}) {
        EXPECT_FALSE(BannerMessage::decode(QByteArray(line)).has_value()) << line;
    }
}

TEST(LineBuffer, SplitsLinesAcrossChunks)
{
    LineBuffer lines(16);
    lines.append("ab");
    EXPECT_FALSE(lines.takeLine().has_value());
    lines.append("c\n\nde\nf");
    EXPECT_EQ(lines.takeLine(), QByteArray("abc"));
    EXPECT_EQ(lines.takeLine(), QByteArray());
    EXPECT_EQ(lines.takeLine(), QByteArray("de"));
    EXPECT_FALSE(lines.takeLine().has_value());
    lines.append("\n");
    EXPECT_EQ(lines.takeLine(), QByteArray("f"));
    EXPECT_FALSE(lines.overflowed());
}

TEST(LineBuffer, ALineBeyondTheLimitEndsTheStream)
{
    for (const QByteArray& chunk : {QByteArray(17, 'x'), QByteArray(17, 'x') + "\nok\n"}) {
        LineBuffer lines(16);
        lines.append(QByteArray("first\n") + chunk);
        EXPECT_EQ(lines.takeLine(), QByteArray("first"));
        EXPECT_FALSE(lines.takeLine().has_value());
        EXPECT_TRUE(lines.overflowed());
        lines.append("later\n");
        EXPECT_FALSE(lines.takeLine().has_value());
    }
    LineBuffer exact(16);
    exact.append(QByteArray(16, 'y') + '\n');
    EXPECT_EQ(exact.takeLine(), QByteArray(16, 'y'));
}

} // namespace
} // namespace lumora::banner

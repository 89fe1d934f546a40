// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/PageText.h"
#include "support/QtText.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lumora::study_window;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

bool hasMarks(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QChar::ObjectReplacementCharacter || c.isNonCharacter() ||
               c == QChar::ParagraphSeparator;
    });
}

// A page of the study view's kinds: a table with a nested one of pictures,
// pictures with a title and without, paragraphs, a link cut by a mark.
TEST(PageTextTest, MarksGiveWayToTitlesAndBreaksAndOffsetsMapBothWays)
{
    QTextDocument document;
    document.setHtml(
        q("<table><tr><td>䷅</td><td><h1>讼</h1><a href=\"open:010111\" "
          "title=\"在卦窗中打开讼\">↗</a></td><td><table>"
          "<tr><td><img src=\"line:yang\" width=\"6\" height=\"1\" title=\"阳爻\"></td>"
          "<td>上九</td></tr>"
          "<tr><td><img src=\"line:yin\" width=\"6\" height=\"1\"></td>"
          "<td>六三</td></tr></table></td></tr></table>"
          "<p>综卦：<a href=\"study:111010\">䷄ <span style=\"color:red\">需</span></a>"
          "</p><p>有孚，窒惕。</p>"));
    const PageText page(document);
    EXPECT_EQ(page.text(), q("䷅ 讼\n↗\n阳爻 上九\n六三\n综卦：䷄ 需\n有孚，窒惕。"));
    EXPECT_FALSE(hasMarks(page.text()));

    const QString raw = document.toRawText();
    ASSERT_TRUE(hasMarks(raw));
    for (int offset = 0; offset < page.text().size(); ++offset) {
        const int position = page.positionOf(offset);
        const QChar c = page.text()[offset];
        if (c == u'\n' || c == u' ') {
            // A break stands where the text before it ends.
            EXPECT_EQ(page.offsetOf(position), offset) << offset;
            continue;
        }
        EXPECT_GE(offset, page.offsetOf(position)) << offset;
        if (raw[position] != QChar::ObjectReplacementCharacter) {
            EXPECT_EQ(raw[position], c) << offset;
            EXPECT_EQ(page.offsetOf(position), offset) << offset;
        }
    }
    EXPECT_EQ(page.offsetOf(int(raw.size())), page.text().size());
    EXPECT_EQ(page.offsetOf(-3), 0);
    EXPECT_EQ(page.positionOf(1'000'000), page.positionOf(int(page.text().size())));

    ASSERT_EQ(page.links().size(), 2u);
    EXPECT_EQ(page.links()[0].href, u"open:010111"_s);
    EXPECT_EQ(page.links()[0].name, q("在卦窗中打开讼"));
    // One link across the change of colour, named by its text.
    EXPECT_EQ(page.links()[1].href, u"study:111010"_s);
    EXPECT_EQ(page.links()[1].name, q("䷄ 需"));
    const int from = page.offsetOf(page.links()[1].start);
    EXPECT_EQ(page.text().mid(from, page.offsetOf(page.links()[1].end) - from), q("䷄ 需"));
}

TEST(PageTextTest, AnEmptyPageHasNoText)
{
    QTextDocument document;
    const PageText page(document);
    EXPECT_TRUE(page.text().isEmpty());
    EXPECT_TRUE(page.links().empty());
    EXPECT_EQ(page.offsetOf(5), 0);
    EXPECT_EQ(page.positionOf(5), 0);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/ElidedLine.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lumora::concordance_window;

namespace {

class ElidedLineTest : public ::testing::TestWithParam<const char*>
{
};

// At every width from a few characters to more than the line: the line as it
// was when it fits, else a part of it from its start, never half a character,
// then "…", all within the width.
TEST_P(ElidedLineTest, EndsInAnEllipsisAtACharacterWithinTheWidth)
{
    for (int width = 20; width <= 420; ++width) {
        SCOPED_TRACE(width);
        QTextDocument document;
        document.setDocumentMargin(2);
        document.setHtml(QString::fromUtf8(GetParam()));
        const QString whole = document.toPlainText();
        const bool fits = document.idealWidth() <= width;

        elideLine(document, width);
        const QString shown = document.toPlainText();
        if (fits) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        ASSERT_TRUE(shown.endsWith(QChar(u'…'))) << shown.toStdString();
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(whole.startsWith(kept)) << kept.toStdString();
        EXPECT_TRUE(kept.isEmpty() || !kept.back().isHighSurrogate()) << "half a character";
        EXPECT_LE(document.idealWidth(), width) << shown.toStdString();
    }
}

// A hit's line as the list writes it: its place in grey, the match in bold.
INSTANTIATE_TEST_SUITE_P(
    HitLines, ElidedLineTest,
    ::testing::Values(
        "<span style=\"color:#666666\">乾 九二</span>&nbsp;&nbsp;见<b>龙在田</b>，利见大人。"
        "象曰：见龙在田，德施普也。",
        // Characters outside the basic plane, two UTF-16 units each.
        "<span style=\"color:#666666\">注</span>&nbsp;&nbsp;𠀀𠀁𠀂𠀃<b>𪚥𪚥</b>𠀄𠀅𠀆𠀇𠀈𠀉𠀊𠀋",
        "<span style=\"color:#666666\">Legge</span>&nbsp;&nbsp;The dragon appearing in the "
        "<b>field</b>: it will be advantageous to meet with the great man."));

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the books of the wings, on the shipped texts and on an older
// database.
#include "study_window/BookPage.h"

#include "database/HexagramLibrary.h"
#include "support/HexagramTexts.h"
#include "support/QtText.h"
#include "support/TestFiles.h"
#include "ui/Translations.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::study_window;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

const char* kShipped = LUMORA_RUN_DIR "/六十四.db";

QString shownText(const StudyPage& page)
{
    QTextDocument document;
    document.setHtml(page.html);
    return document.toPlainText().replace(u'\n', u' ');
}

class BookPages : public ::testing::Test
{
protected:
    database::HexagramLibrary m_library = database::loadHexagramLibrary(kShipped);
};

// The contents: the five books, each linked, and the chapters of 系辞 and 说卦
// with their first words, each once.
TEST_F(BookPages, ContentsListEveryBookAndChapter)
{
    const StudyPage contents = buildBookPage(m_library, 0, {});
    EXPECT_EQ(contents.title, q("研读：十翼"));
    for (int book = 1; book <= 5; ++book)
        EXPECT_TRUE(contents.html.contains(u"href=\"book:%1\""_s.arg(book))) << book;
    const QString shown = shownText(contents);
    for (const char* part : {"系辞上传", "第一章 天尊地卑，乾坤定矣。", "第十二章", "系辞下传",
                             "第二章 古者包牺氏之王天下也", "说卦传", "第十一章", "序卦传",
                             "上篇 有天地，然后万物生焉。", "杂卦传"})
        EXPECT_TRUE(shown.contains(q(part))) << part;
    // 系辞上's ninth chapter, whose first paragraph stands apart, is listed once.
    EXPECT_EQ(contents.html.count(u"href=\"book:1#c9\""_s), 1);
    EXPECT_EQ(contents.html.count(u"href=\"book:1#c"_s), 12);
    EXPECT_TRUE(buildBookPage(m_library, 0, {.traditional = true}).html.contains(q("繫辭上傳")));
}

// A book: every paragraph in the received order under its chapter, Legge's
// paragraphs under it when asked; 观象制器's hexagrams as links.
TEST_F(BookPages, EveryParagraphInOrderWithLeggeUnderIt)
{
    const database::ClassicTexts& classic = m_library.classic();
    for (int number = 1; number <= 5; ++number) {
        const auto book = database::WingBook(number);
        SCOPED_TRACE(number);
        const StudyPage plain = buildBookPage(m_library, number, {});
        const StudyPage english = buildBookPage(m_library, number, {.english = true});
        const StudyPage traditional = buildBookPage(m_library, number, {.traditional = true});
        EXPECT_EQ(plain.title, q("研读：") + QString::fromStdString(classic.title(book)->title));
        const QString shownPlain = shownText(plain), shownEnglish = shownText(english),
                      shownTraditional = shownText(traditional);
        qsizetype at = 0;
        for (const database::WingParagraph& p : classic.paragraphsOf(book)) {
            const QString text = QString::fromStdString(p.simplified);
            const qsizetype found = shownEnglish.indexOf(text, at);
            ASSERT_GE(found, at) << p.paragraph;
            at = found + text.size();
            EXPECT_TRUE(shownTraditional.contains(QString::fromStdString(p.traditional)));
            EXPECT_TRUE(plain.html.contains(u"<a name=\"p%1\"></a>"_s.arg(p.paragraph)));
            for (const database::LeggeParagraph& legge : p.english) {
                const QString first = QString::fromStdString(legge.english).split(u'\n').first();
                const qsizetype under = shownEnglish.indexOf(first, at);
                ASSERT_GE(under, at) << first.toStdString();
                EXPECT_FALSE(shownPlain.contains(first));
                at = under + first.size();
            }
        }
    }

    const QString lower = buildBookPage(m_library, 2, {}).html;
    for (const char* invention :
         {"盖取诸<a href=\"study:101101\">离</a>", "盖取诸<a href=\"study:100011\">益</a>",
          "盖取诸<a href=\"study:100101\">噬嗑</a>",
          "盖取诸<a href=\"study:111111\">乾</a><a href=\"study:000000\">坤</a>",
          "盖取诸<a href=\"study:111110\">夬</a>"})
        EXPECT_TRUE(lower.contains(q(invention))) << invention;
    // 说卦's trigrams open their doubled hexagrams; 帝出乎震's 震 stays plain.
    const QString shuogua = buildBookPage(m_library, 3, {.traditional = true}).html;
    EXPECT_TRUE(shuogua.contains(q("<a href=\"study:010010\">坎</a>為水")));
    EXPECT_TRUE(shuogua.contains(q("帝出乎震")));
}

// In English each heading once: the English name, the Chinese beside it;
// the chapters by their numbers, and the sentences punctuated in English.
// Under the Chinese interface Legge's titles stand beside the Chinese.
TEST_F(BookPages, InEnglishEachHeadingOnceWithItsChineseName)
{
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    const StudyPage contents = buildBookPage(m_library, 0, {.english = true});
    const StudyPage upper = buildBookPage(m_library, 1, {.english = true});
    ui::useInterface({});
    EXPECT_EQ(contents.title, u"Study: The Ten Wings"_s);
    const QString shown = shownText(contents);
    for (const char* part :
         {"The Ten Wings 十翼", "as on 乾, 坤.", "The Great Appendix, Section I 系辞上传",
          "Chapter 1 天尊地卑", "Chapter 12 "})
        EXPECT_TRUE(shown.contains(q(part))) << part << "\n" << shown.toStdString();
    EXPECT_FALSE(shown.contains(q("The Appendixes")));
    EXPECT_EQ(upper.title, u"Study: The Great Appendix, Section I"_s);
    EXPECT_TRUE(shownText(upper).contains(q("The Great Appendix, Section I 系辞上传")));
    EXPECT_TRUE(shownText(buildBookPage(m_library, 0, {.english = true}))
                    .contains(q("十翼 The Appendixes")));
}

// The books before and after, the contents, the chapters at the top; a mark
// on a paragraph.
TEST_F(BookPages, NavigationAndAMarkedParagraph)
{
    StudyMark mark;
    mark.text = StudyMark::Text::Paragraph;
    mark.paragraph = 7;
    mark.ranges = {{13, 4}}; // 盖取诸离
    const StudyPage page = buildBookPage(m_library, 2, {}, mark);
    EXPECT_TRUE(page.html.contains(u"href=\"book:0\""_s));
    EXPECT_TRUE(page.html.contains(u"href=\"book:1\""_s));
    EXPECT_TRUE(page.html.contains(u"href=\"book:3\""_s));
    EXPECT_TRUE(page.html.contains(u"href=\"#c12\""_s));
    EXPECT_TRUE(page.html.contains(u"<a name=\"c2\"></a>"_s));
    EXPECT_TRUE(page.html.contains(
        q("<a name=\"mark\"></a><span class=\"hit\">盖取诸</span><a href=\"study:101101\"><span "
          "class=\"hit\">离</span></a>")))
        << page.html.toStdString();
    EXPECT_EQ(page.html.count(u"class=\"hit\""_s), 2);
    // 杂卦 is the last book: nothing after it.
    const QString zagua = buildBookPage(m_library, 5, {}).html;
    EXPECT_FALSE(zagua.contains(u"href=\"book:6\""_s));
    EXPECT_TRUE(zagua.contains(u"href=\"book:4\""_s));
}

// On paper a book's page keeps its texts and loses its links and anchors.
TEST_F(BookPages, PrintedWithoutLinks)
{
    for (const int book : {0, 2, 3}) {
        SCOPED_TRACE(book);
        const StudyPage paper = buildBookPage(m_library, book, {.printed = true});
        EXPECT_FALSE(paper.html.contains(u"<a "_s)) << paper.html.left(400).toStdString();
        EXPECT_FALSE(paper.fileName.contains(u'：'));
    }
    EXPECT_EQ(buildBookPage(m_library, 2, {.printed = true}).fileName, q("研读-系辞下传"));
    EXPECT_TRUE(shownText(buildBookPage(m_library, 2, {.printed = true})).contains(q("盖取诸离")));
}

// A database from before the other wings: the page says what it lacks.
TEST(OlderDatabaseBooks, SayWhatIsMissing)
{
    const std::filesystem::path file =
        test::writeHexagramTexts(test::freshDirectory(LUMORA_TEST_TMP, "book_older"));
    const database::HexagramLibrary library = database::loadHexagramLibrary(file);
    for (const int book : {0, 1, 5}) {
        const QString shown = shownText(buildBookPage(library, book, {}));
        EXPECT_TRUE(shown.contains(q("此数据库较旧，没有系辞、说卦、序卦与杂卦。"))) << book;
    }
}

} // namespace

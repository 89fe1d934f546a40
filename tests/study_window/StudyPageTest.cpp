// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyPage.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "database/HexagramPassages.h"
#include "study_window/PageColours.h"
#include "study_window/StudyPlace.h"
#include "support/HexagramTexts.h"
#include "support/QtText.h"
#include "support/TestFiles.h"
#include "ui/ReadableColours.h"
#include "ui/Translations.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace lumora;
using namespace lumora::study_window;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

const char* kShipped = LUMORA_RUN_DIR "/六十四.db";

nlohmann::json readJson(const char* name)
{
    std::ifstream in(std::string(LUMORA_SOURCE_DIR "/data/") + name);
    return nlohmann::json::parse(in);
}

// The page as a reader sees it: its text without markup, on one line.
QString shownText(const StudyPage& page)
{
    QTextDocument document;
    document.setHtml(page.html);
    return document.toPlainText().replace(u'\n', u' ');
}

QString text(const nlohmann::json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

class ShippedPages : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_database.open(kShipped)); }

    StudyPage page(const char* code, StudyOptions options = {})
    {
        return buildStudyPage(m_library, m_database, code, options);
    }

    database::HexagramDatabase m_database;
    database::HexagramLibrary m_library = database::loadHexagramLibrary(kShipped);
};

// Every paragraph of Legge's English is on the page under its passage when
// asked for, and none of it otherwise.
TEST_F(ShippedPages, LeggeUnderEveryPassageOfEveryHexagram)
{
    const nlohmann::json legge = readJson("legge.json");
    ASSERT_EQ(legge.size(), 64u);
    for (const nlohmann::json& h : legge) {
        const int number = h["number"];
        SCOPED_TRACE(number);
        const database::HexagramEntry* entry = m_library.entry(number);
        ASSERT_NE(entry, nullptr);
        QStringList paragraphs;
        for (const char* key : {"judgement", "tuan", "image"})
            paragraphs << text(h[key]).split(u'\n');
        for (const nlohmann::json& line : h["lines"])
            paragraphs << text(line["text"]);
        for (const nlohmann::json& image : h["small_images"])
            paragraphs << text(image);
        if (!h["extra"].is_null())
            paragraphs << text(h["extra"]);

        const QString english = shownText(page(entry->code.text().c_str(), {.english = true}));
        const QString chinese = shownText(page(entry->code.text().c_str()));
        qsizetype last = -1;
        for (const QString& paragraph : paragraphs) {
            SCOPED_TRACE(paragraph.left(40).toStdString());
            EXPECT_TRUE(english.contains(paragraph));
            EXPECT_FALSE(chinese.contains(paragraph));
            last = std::max(last, english.indexOf(paragraph));
        }
        // The last of them is Legge's, not a heading's English after the texts.
        EXPECT_GT(last, english.indexOf(q("爻辞")));
    }
}

TEST_F(ShippedPages, QianInReadingOrder)
{
    const StudyPage qian = page("111111");
    EXPECT_EQ(qian.title, q("研读：乾"));
    const QString shown = shownText(qian);
    const QStringList order{q("䷀"),
                            q("第1卦"),
                            q("乾"),
                            q("qián"),
                            q("乾为天"),

                            q("上九"),
                            q("初九"),
                            q("六爻当位者三：初九、九三、九五"),
                            q("上下卦"),
                            q("相关之卦"),
                            q("卦辞"),
                            q("元亨利贞。"),
                            q("彖传"),
                            q("彖曰：大哉乾元"),
                            q("大象"),
                            q("象曰：天行健"),
                            q("潜龙勿用。"),
                            q("象曰：潜龙勿用，阳在下也。"),
                            q("阳位 · 当位 · 与九四无应"),
                            q("亢龙有悔。"),
                            q("用九"),
                            q("见群龙无首，吉。"),
                            q("象曰：用九，天德不可为首也。"),
                            q("文言"),
                            q("文言曰：元者，善之长也。"),
                            q("其唯圣人乎！")};
    qsizetype at = 0;
    for (const QString& part : order) {
        const qsizetype found = shown.indexOf(part, at);
        EXPECT_GE(found, at) << part.toStdString();
        at = found < 0 ? at : found;
    }
    // The trigrams as the 说卦 gives them: 天, 健, 父, 西北.
    EXPECT_TRUE(shown.contains(q("上卦 ☰ 乾 天 健 父 西北"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(q("下卦 ☰ 乾 天 健 父 西北")));
}

// Links show a hexagram here (study:) or in the hexagram windows (open:).
TEST_F(ShippedPages, RelatedHexagramsAreLinks)
{
    const QString html = page("100010").html;              // 屯
    for (const char* code : {"010001", "011101", "000001", // 综 蒙, 错 鼎, 互 剥
                             "000010", "110010", "101010", "100110", "100000", "100011"}) {
        EXPECT_TRUE(html.contains(u"href=\"study:"_s + QString::fromLatin1(code) + u'"')) << code;
        EXPECT_TRUE(html.contains(u"href=\"open:"_s + QString::fromLatin1(code) + u'"')) << code;
    }
    EXPECT_TRUE(html.contains(u"href=\"open:100010\""_s));
    const QString shown = shownText(page("100010"));
    EXPECT_TRUE(shown.contains(q("综卦：䷃ 蒙")));
    EXPECT_TRUE(shown.contains(q("互卦：䷖ 剥")));
    EXPECT_TRUE(shown.contains(q("初九变 ䷇ 比")));
    // 屯's trigrams: 坎 above, 震 below.
    EXPECT_TRUE(shown.contains(q("上卦 ☵ 坎 水 陷 中男 北")));
    EXPECT_TRUE(shown.contains(q("下卦 ☳ 震 雷 动 长男 东")));
    // 六二 answers 九五 and rides 初九; neither 用 nor 文言.
    EXPECT_TRUE(shown.contains(q("阴位 · 当位 · 得中 · 与九五有应 · 下乘初九（柔乘刚）")));
    EXPECT_FALSE(shown.contains(q("用六")));
    EXPECT_FALSE(shown.contains(q("文言")));
}

// 承 and 乘 only between a soft and a hard line: none in 乾, where every line
// is hard; in 屯 六三 has neither beside 六二 and 六四, 六四 bears 九五 and
// 上六 rides it.
// In English the trigram table gives 说卦's words as Legge renders them, the
// Chinese of the reader's script beside them, and the names with their pinyin.
TEST_F(ShippedPages, InEnglishTheTrigramsAreLeggesWords)
{
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    const QString simplified = shownText(page("100010")); // 屯
    const QString traditional = shownText(page("100010", {.traditional = true}));
    ui::useInterface({});
    EXPECT_TRUE(simplified.contains(q("☵ 坎 kǎn water 水 peril 陷 second son 中男 north 北")))
        << simplified.toStdString();
    EXPECT_TRUE(traditional.contains(q("☳ 震 zhèn thunder 雷 movement 動 eldest son 長男 east 東")))
        << traditional.toStdString();
}

// One heading each: in English the interface's name with the Chinese beside
// it, never its English twice; under the Chinese interface with Legge's
// English, his title beside the Chinese.
TEST_F(ShippedPages, InEnglishEachHeadingOnce)
{
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    const QString english = shownText(page("111111", {.english = true}));
    ui::useInterface({});
    for (const char* heading : {"Judgement 卦辞", "Tuan 彖传", "Great Image 大象", "Lines 爻辞",
                                "Sequence 序卦", "Hexagrams Taken Together 杂卦", "Wenyan 文言",
                                "All nines 用九", "The two trigrams 上下卦"})
        EXPECT_TRUE(english.contains(q(heading))) << heading;
    for (const char* twice : {"Judgement Judgement", "The Orderly Sequence",
                              "The Hexagrams Taken Promiscuously", "Treatise on the Thwan"})
        EXPECT_FALSE(english.contains(q(twice))) << twice;
    const QString chinese = shownText(page("111111", {.english = true}));
    for (const char* heading :
         {"卦辞 Judgement", "序卦 The Orderly Sequence", "杂卦 The Hexagrams Taken Promiscuously"})
        EXPECT_TRUE(chinese.contains(q(heading))) << heading;
}

TEST_F(ShippedPages, BearingAndRidingOnlyBetweenSoftAndHard)
{
    const QString qian = shownText(page("111111"));
    EXPECT_FALSE(qian.contains(q("承"))) << qian.toStdString();
    EXPECT_FALSE(qian.contains(q("下乘")));
    const QString zhun = shownText(page("100010"));
    EXPECT_TRUE(zhun.contains(q("阳位 · 不当位 · 与上六无应 六四"))) << zhun.toStdString();
    EXPECT_TRUE(zhun.contains(q("与初九有应 · 上承九五（柔承刚）")));
    EXPECT_TRUE(zhun.contains(q("与六三无应 · 下乘九五（柔乘刚）")));
    EXPECT_FALSE(zhun.contains(q("上承六")));
    EXPECT_FALSE(zhun.contains(q("下乘六")));
}

// On paper the page keeps its text and loses the links that only the screen
// follows; its name has no full-width colon.
TEST_F(ShippedPages, PrintedPageHasNoLinks)
{
    StudyOptions printed;
    printed.printed = true;
    const StudyPage paper = page("100010", printed);
    EXPECT_FALSE(paper.html.contains(u"<a "_s)) << paper.html.toStdString();
    const QString shown = shownText(paper);
    EXPECT_FALSE(shown.contains(q("在卦窗中打开")));
    EXPECT_FALSE(shown.contains(q("↗")));
    EXPECT_TRUE(shown.contains(q("综卦：䷃ 蒙")));
    EXPECT_TRUE(shown.contains(q("初九变 ䷇ 比")));
    EXPECT_EQ(paper.fileName, q("研读-屯"));
    EXPECT_TRUE(shownText(page("100010")).contains(q("在卦窗中打开")));
}

struct ProperCase
{
    const char* code;
    const char* summary;
};

class ProperSummary : public ShippedPages, public ::testing::WithParamInterface<ProperCase>
{
};

TEST_P(ProperSummary, LineAtTheTop)
{
    EXPECT_TRUE(shownText(page(GetParam().code)).contains(q(GetParam().summary)));
}

INSTANTIATE_TEST_SUITE_P(
    Hexagrams, ProperSummary,
    ::testing::Values(ProperCase{"101010", "六爻皆当位"}, ProperCase{"010101", "六爻皆不当位"},
                      ProperCase{"100010", "六爻当位者五：初九、六二、六四、九五、上六"}));

TEST_F(ShippedPages, TraditionalFromTheShippedTexts)
{
    const StudyPage kun = page("000000", {.traditional = true});
    EXPECT_EQ(kun.title, q("研讀：坤"));
    const QString shown = shownText(kun);
    for (const char* part : {"坤為地", "卦辭", "彖傳", "彖曰：至哉坤元！萬物資生", "象曰：地勢坤",
                             "履霜，堅冰至。", "用六", "利永貞。", "文言曰：坤至柔而動也剛",
                             "陰位 · 當位", "綜卦", "錯卦", "方位（後天）", "母", "西南"}) {
        EXPECT_TRUE(shown.contains(q(part))) << part;
    }
    for (const char* simplified : {"坤为地", "卦辞", "彖传", "坚冰", "阴位"})
        EXPECT_FALSE(shown.contains(q(simplified))) << simplified;
}

// 序卦's sentence that brings the hexagram in, with links to the hexagrams
// before and after it, and the phrase of 杂卦; 乾 has no sentence but its
// link on, 未济 none after it.
TEST_F(ShippedPages, OrderOfTheHexagramsWithItsNeighbours)
{
    const StudyPage xu = page("111010"); // 需
    const QString shown = shownText(xu);
    const qsizetype sentence =
        shown.indexOf(q("蒙者，蒙也，物之稚也。物稚不可不养也，故受之以需。需者，饮食之道也。"));
    EXPECT_GT(sentence, shown.indexOf(q("相关之卦")));
    EXPECT_LT(sentence, shown.indexOf(q("卦辞")));
    EXPECT_TRUE(shown.contains(q("前一卦 ䷃ 蒙 后一卦 ䷅ 讼")))
        << shown.mid(sentence).toStdString();
    EXPECT_TRUE(shown.contains(q("杂卦 需，不进也。")));
    EXPECT_TRUE(xu.html.contains(u"href=\"study:010001\""_s)); // 蒙
    EXPECT_TRUE(xu.html.contains(u"href=\"study:010111\""_s)); // 讼
    EXPECT_FALSE(shown.contains(u"Hsü shows its subject making no advance"_s));
    EXPECT_TRUE(shownText(page("111010", {.english = true}))
                    .contains(u"Hsü shows its subject making no advance"_s));

    const QString qian = shownText(page("111111"));
    EXPECT_TRUE(qian.contains(q("序卦 后一卦 ䷁ 坤 杂卦 乾刚坤柔。"))) << qian.toStdString();
    const QString weiji = shownText(page("010101", {.traditional = true}));
    EXPECT_TRUE(weiji.contains(q("物不可窮也，故受之以未濟，終焉。")));
    EXPECT_TRUE(weiji.contains(q("前一卦 ䷾ 既濟 杂卦")) ||
                weiji.contains(q("前一卦 ䷾ 既濟 雜卦")))
        << weiji.toStdString();
}

// Every note of either commentator stands on the page when its switch is on,
// after the words it follows and before the words after them, in the script
// chosen; none of them when it is off.
TEST_F(ShippedPages, EveryNoteUnderTheWordsItFollows)
{
    const database::ClassicTexts& classic = m_library.classic();
    for (const database::HexagramEntry& entry : m_library.entries) {
        SCOPED_TRACE(entry.number);
        const std::string code = entry.code.text();
        const QString plain = shownText(page(code.c_str()));
        const QString both = shownText(page(code.c_str(), {.wangBi = true, .zhuXi = true}));
        const QString traditional =
            shownText(page(code.c_str(), {.traditional = true, .wangBi = true, .zhuXi = true}));
        for (const database::Commentator c :
             {database::Commentator::WangBi, database::Commentator::ZhuXi}) {
            const QString own =
                shownText(page(code.c_str(), {.wangBi = c == database::Commentator::WangBi,
                                              .zhuXi = c == database::Commentator::ZhuXi}));
            const std::span<const database::CommentaryNote> notes =
                classic.notesOf(c, entry.number);
            for (const database::CommentaryNote& note : notes) {
                const QString text = QString::fromStdString(note.simplified);
                SCOPED_TRACE(text.left(12).toStdString());
                // Some notes are words of the classic too (取女吉也).
                EXPECT_LT(plain.count(text), own.count(text));
                EXPECT_LT(plain.count(text), both.count(text));
                EXPECT_TRUE(traditional.contains(QString::fromStdString(note.traditional)));
                const database::Passage* passage = nullptr;
                for (const database::Passage* p : m_library.passagesOf(entry.number)) {
                    if (p->kind == note.kind && p->line == note.line)
                        passage = p;
                }
                ASSERT_NE(passage, nullptr);
                // The passage's words on either side of the note, up to three
                // characters, as far as the next note of the same commentator.
                const QList<uint> points = QString::fromStdString(passage->simplified).toUcs4();
                const qsizetype at = std::min<qsizetype>(note.position, points.size());
                qsizetype from = std::max<qsizetype>(0, at - 3);
                qsizetype to = std::min<qsizetype>(points.size(), at + 3);
                for (const database::CommentaryNote& other : notes) {
                    if (other.kind != note.kind || other.line != note.line)
                        continue;
                    if (other.position < at)
                        from = std::max<qsizetype>(from, other.position);
                    if (other.position > at)
                        to = std::min<qsizetype>(to, other.position);
                }
                auto words = [&](qsizetype start, qsizetype end) {
                    const QList<uint> part = points.mid(start, end - start);
                    return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()),
                                             part.size())
                        .split(u'\n', Qt::SkipEmptyParts);
                };
                // The note itself, by its label: its words may stand elsewhere too.
                const QString label =
                    c == database::Commentator::WangBi ? q("王弼注 ") : q("本义 ");
                qsizetype found = own.indexOf(label + text);
                while (found >= 0 && found + label.size() + text.size() < own.size() &&
                       own[found + label.size() + text.size()] != u' ')
                    found = own.indexOf(label + text, found + 1);
                ASSERT_GE(found, 0);
                const QStringList before = words(from, at);
                const QStringList after = words(at, to);
                if (!before.isEmpty()) {
                    const qsizetype said = own.lastIndexOf(before.last(), found);
                    EXPECT_GE(said, 0) << before.last().toStdString();
                    EXPECT_LT(said, found);
                }
                if (!after.isEmpty()) {
                    EXPECT_GT(own.indexOf(after.first(), found), found)
                        << after.first().toStdString();
                }
            }
        }
    }
}

// Legge's 文言 stands under the paragraph of the Chinese it renders, and his
// small image of 用九 under it.
TEST_F(ShippedPages, LeggeOfWenyanParagraphByParagraph)
{
    const database::ClassicTexts& classic = m_library.classic();
    for (const char* code : {"111111", "000000"}) {
        SCOPED_TRACE(code);
        const database::HexagramEntry* entry = m_library.entryByCode(code);
        const QString shown = shownText(page(code, {.english = true}));
        const database::HexagramPassages passages =
            database::passagesByKind(m_library, entry->number);
        ASSERT_NE(passages.wenyan, nullptr);
        const QStringList chinese =
            QString::fromStdString(passages.wenyan->simplified).split(u'\n');
        const auto parts = classic.englishOf(entry->number, database::PassageKind::Wenyan);
        ASSERT_FALSE(parts.empty());
        for (const database::PassageEnglish* part : parts) {
            const QString english = QString::fromStdString(part->english).split(u'\n').first();
            SCOPED_TRACE(english.left(30).toStdString());
            const qsizetype at = shown.indexOf(english);
            ASSERT_GE(at, 0);
            const QString own = chinese.value(part->paragraph - 1);
            EXPECT_LT(shown.lastIndexOf(own, at), at);
            EXPECT_GE(shown.lastIndexOf(own, at), 0);
            if (part->paragraph < chinese.size()) {
                EXPECT_GT(shown.indexOf(chinese.value(part->paragraph), at), at);
            }
        }
    }
    const QString qian = shownText(page("111111", {.english = true}));
    const qsizetype image = qian.indexOf(q("象曰：用九，天德不可为首也。"));
    EXPECT_GT(qian.indexOf(u"'The same undivided line is used'"_s), image);
    EXPECT_FALSE(shownText(page("111111")).contains(u"'The same undivided line is used'"_s));
}

// A mark on a passage or a note: the matched characters stand in the mark's
// style, the first of them with the mark's anchor; other texts are unmarked.
TEST_F(ShippedPages, MarkedMatchesOfAPassageOrANote)
{
    StudyMark tuan;
    tuan.text = StudyMark::Text::Passage;
    tuan.kind = database::PassageKind::Tuan;
    tuan.ranges = {{3, 2}, {0, 2}}; // 彖曰：大哉乾元: 大哉, and 彖曰
    const StudyPage marked = buildStudyPage(m_library, m_database, "111111", {}, tuan);
    EXPECT_TRUE(marked.html.contains(u"<span class=\"hit\">大哉</span>"_s))
        << marked.html.toStdString();
    EXPECT_TRUE(marked.html.contains(u"<a name=\"mark\"></a><span class=\"hit\">彖曰</span>"_s));
    EXPECT_EQ(marked.html.count(u"class=\"hit\""_s), 2);
    EXPECT_EQ(marked.html.count(u"name=\"mark\""_s), 1);
    EXPECT_EQ(shownText(marked), shownText(page("111111")));

    StudyMark note;
    note.text = StudyMark::Text::Note;
    note.kind = database::PassageKind::LineText;
    note.line = 2;
    note.commentator = database::Commentator::WangBi;
    note.note = 2; // 出潜离隐故曰见龙
    note.ranges = {{0, 4}};
    const StudyPage onNote = buildStudyPage(m_library, m_database, "111111",
                                            {.traditional = true, .wangBi = true}, note);
    const QString traditional = QString::fromStdString(
        m_library.classic().notesOf(database::Commentator::WangBi, 1)[1].traditional);
    EXPECT_TRUE(
        onNote.html.contains(u"<span class=\"hit\">"_s + traditional.left(4) + u"</span>"_s))
        << traditional.toStdString();
    EXPECT_EQ(onNote.html.count(u"class=\"hit\""_s), 1);
}

// An older 六十四.db holds table 卦象 only: the page shows its texts and says
// what is missing; a file that is no database gives a page that says so.
TEST(OlderDatabasePage, ShowsWhatThereIsAndNamesWhatIsMissing)
{
    const std::filesystem::path file =
        test::writeHexagramTexts(test::freshDirectory(LUMORA_TEST_TMP, "study_older"));
    database::HexagramDatabase database;
    ASSERT_TRUE(database.open(file.string()));
    const database::HexagramLibrary library = database::loadHexagramLibrary(file);
    const StudyPage page =
        buildStudyPage(library, database, "100010", {.traditional = true, .english = true});
    EXPECT_EQ(page.title, q("研讀：名100010"));
    const QString shown = shownText(page);
    for (const char* part : {"缺少卦名、拼音與全名、彖傳、文言、繁體經文與英文譯文、八卦之象",
                             "卦辭", "辞100010", "大象", "象100010", "初九", "初100010", "上六",
                             "上100010", "與九五有應", "綜卦：名010001"}) {
        EXPECT_TRUE(shown.contains(q(part))) << part << " in " << shown.toStdString();
    }
    EXPECT_FALSE(shown.contains(q("彖曰")));
    // The tables of the other wings and the commentaries are named too; what
    // no page shows is not.
    EXPECT_TRUE(shown.contains(q("系辞、说卦、序卦与杂卦"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(q("王弼注与朱熹本义")));
    EXPECT_FALSE(shown.contains(q("本义异文")));

    database::HexagramDatabase none;
    const std::filesystem::path nothing = file.parent_path() / "missing.db";
    const StudyPage empty =
        buildStudyPage(database::loadHexagramLibrary(nothing), none, "100010", {});
    EXPECT_TRUE(shownText(empty).contains(q("数据库中没有此卦的经文。")));
    EXPECT_TRUE(shownText(empty).contains(q("六爻当位者五")));
}

TEST(StudyStyleSheet, SizesFollowTheZoom)
{
    EXPECT_TRUE(studyStyleSheet(100).contains(u"h1 { font-size: 30px"_s));
    EXPECT_TRUE(studyStyleSheet(200).contains(u"h1 { font-size: 60px"_s));
}

// The commentaries and the mark read at 4.5:1 or more on paper, on a dark
// and on a grey base; each commentary keeps a colour of its own.
TEST(PageColoursTest, ReadableOnPaperDarkAndGreyBases)
{
    const StudyColours paper;
    const StudyColours dark{QColor(0xee, 0xee, 0xee), QColor(0x2b, 0x2b, 0x2b),
                            QColor(0x80, 0xb0, 0xff)};
    const StudyColours grey{Qt::black, QColor(0x80, 0x80, 0x80), Qt::blue};
    for (const StudyColours& colours : {paper, dark, grey}) {
        SCOPED_TRACE(colours.base.name().toStdString());
        const PageColours page = pageColours(colours);
        EXPECT_GE(ui::contrastRatio(page.wangBi, colours.base), 4.5);
        EXPECT_GE(ui::contrastRatio(page.zhuXi, colours.base), 4.5);
        EXPECT_GE(ui::contrastRatio(page.hitText, page.hitBackground), 4.5);
        EXPECT_NE(page.wangBi, page.zhuXi);
        EXPECT_NE(page.wangBi, colours.text);
        EXPECT_TRUE(classicStyleSheet(100, colours).contains(page.wangBi.name()));
    }
}

} // namespace

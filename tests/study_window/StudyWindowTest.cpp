// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyWindow.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "settings/UserSettings.h"
#include "study_window/StudyBrowser.h"
#include "study_window/StudyPage.h"
#include "study_window/StudyPlace.h"
#include "support/HexagramTexts.h"
#include "support/QtText.h"
#include "support/RecordingMessageBoxes.h"
#include "support/TestFiles.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include <sys/stat.h>

using namespace lumora;
using namespace lumora::study_window;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

const char* kShipped = LUMORA_RUN_DIR "/六十四.db";

class StudyWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_database.open(kShipped));
        m_window = new StudyWindow(m_library, m_database, m_settings);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    }
    void TearDown() override { delete m_window.data(); }

    QString shown() const { return m_window->page()->toPlainText(); }
    void key(QKeyCombination combination)
    {
        QTest::keyClick(m_window->page(), combination.key(), combination.keyboardModifiers());
    }

    const std::filesystem::path m_dir = test::freshDirectory(LUMORA_TEST_TMP, "study_window");
    database::HexagramDatabase m_database;
    database::HexagramLibrary m_library = database::loadHexagramLibrary(kShipped);
    settings::UserSettings m_settings{QString::fromStdString((m_dir / "Lumora.ini").string())};
    QPointer<StudyWindow> m_window;
};

TEST_F(StudyWindowTest, LinksGoForwardAndAltArrowsGoBackAndForward)
{
    m_window->showHexagram("111000"); // 泰
    EXPECT_EQ(m_window->windowTitle(), q("研读：泰"));
    EXPECT_FALSE(m_window->action(u"back"_s)->isEnabled());
    // Its 互 is 归妹.
    emit m_window->page()->anchorClicked(QUrl(u"study:110100"_s));
    EXPECT_EQ(m_window->currentCode(), "110100");
    EXPECT_EQ(m_window->windowTitle(), q("研读：归妹"));
    EXPECT_TRUE(m_window->action(u"back"_s)->isEnabled());

    m_window->page()->setFocus();
    key(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(m_window->windowTitle(), q("研读：泰"));
    EXPECT_TRUE(m_window->action(u"forward"_s)->isEnabled());
    key(Qt::ALT | Qt::Key_Right);
    EXPECT_EQ(m_window->windowTitle(), q("研读：归妹"));
    // A new link drops what lay ahead.
    key(Qt::ALT | Qt::Key_Left);
    emit m_window->page()->anchorClicked(QUrl(u"study:000000"_s));
    EXPECT_FALSE(m_window->action(u"forward"_s)->isEnabled());
    key(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(m_window->currentCode(), "111000");
}

TEST_F(StudyWindowTest, OpenInWindowsAsksForTheHexagramShownOrLinked)
{
    QSignalSpy open(m_window.data(), &StudyWindow::openInWindowsRequested);
    m_window->showHexagram("100010");
    m_window->page()->setFocus();
    key(Qt::CTRL | Qt::Key_O);
    emit m_window->page()->anchorClicked(QUrl(u"open:010001"_s));
    // Not a code: nothing happens.
    emit m_window->page()->anchorClicked(QUrl(u"open:01x001"_s));
    emit m_window->page()->anchorClicked(QUrl(u"study:1"_s));
    ASSERT_EQ(open.count(), 2);
    EXPECT_EQ(open.at(0).at(0).value<model::HexagramCode>(), "100010");
    EXPECT_EQ(open.at(1).at(0).value<model::HexagramCode>(), "010001");
    EXPECT_EQ(m_window->currentCode(), "100010");
}

// The script and the English follow the settings, wherever they are changed,
// and keep the reader's place on the page.
TEST_F(StudyWindowTest, ScriptAndEnglishFollowTheSettings)
{
    m_window->showHexagram("111111");
    EXPECT_TRUE(shown().contains(q("潜龙勿用")));
    QScrollBar* bar = m_window->page()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const double place = double(bar->value()) / bar->maximum();

    m_window->action(u"traditional"_s)->trigger();
    EXPECT_TRUE(m_settings.traditionalScript());
    EXPECT_TRUE(shown().contains(q("潛龍勿用")));
    EXPECT_EQ(m_window->windowTitle(), q("研讀：乾"));
    EXPECT_EQ(m_window->action(u"back"_s)->text(), q("後退"));
    EXPECT_NEAR(double(bar->value()) / bar->maximum(), place, 0.02);

    m_settings.setEnglishShown(true);
    EXPECT_TRUE(m_window->action(u"english"_s)->isChecked());
    EXPECT_TRUE(shown().contains(u"the dragon lying hid"_s));
    m_settings.setTraditionalScript(false);
    EXPECT_FALSE(m_window->action(u"traditional"_s)->isChecked());
    EXPECT_TRUE(shown().contains(q("潜龙勿用")));
}

// A page is laid out at once as far as it is shown and the rest on the way,
// in a document of its own that the next page replaces; the scroll bar comes
// to span the whole page, and the line pictures are drawn on every page.
TEST_F(StudyWindowTest, EachPageIsLaidOutFromTheTopAndReplacesTheLast)
{
    StudyBrowser* page = m_window->page();
    QScrollBar* bar = page->verticalScrollBar();
    for (const char* code : {"111111", "000000", "111111"}) {
        m_window->showHexagram(code);
        EXPECT_EQ(bar->value(), 0);
    }
    EXPECT_EQ(page->findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
    for (int unchanged = 0, last = -1, waited = 0; unchanged < 5 && waited < 3000; waited += 20) {
        QTest::qWait(20);
        unchanged = bar->maximum() == last ? unchanged + 1 : 0;
        last = bar->maximum();
    }
    const int spanned = bar->maximum();
    page->document()->size(); // the whole page laid out: nothing more to span
    EXPECT_EQ(bar->maximum(), spanned);
    EXPECT_GT(spanned, page->viewport()->height());
    for (const QString& picture : {kYangPicture, kYinPicture}) {
        const QVariant image =
            page->document()->resource(QTextDocument::ImageResource, QUrl(picture));
        EXPECT_FALSE(image.value<QImage>().isNull()) << picture.toStdString();
    }
}

TEST_F(StudyWindowTest, ZoomIsRememberedAndBounded)
{
    m_window->showHexagram("111111");
    const int before = m_window->page()->document()->defaultFont().pixelSize();
    m_window->page()->setFocus();
    key(Qt::CTRL | Qt::Key_Plus);
    key(Qt::CTRL | Qt::Key_Equal);
    EXPECT_EQ(m_settings.studyZoom(), 120);
    EXPECT_GT(m_window->page()->document()->defaultFont().pixelSize(), before);
    settings::UserSettings reopened(QString::fromStdString((m_dir / "Lumora.ini").string()));
    EXPECT_EQ(reopened.studyZoom(), 120);
    for (int i = 0; i < 20; ++i)
        key(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(m_settings.studyZoom(), settings::UserSettings::kStudyZoomMin);
    key(Qt::CTRL | Qt::Key_0);
    EXPECT_EQ(m_window->page()->document()->defaultFont().pixelSize(), before);
}

// Ctrl+F searches the page, English words too; Escape closes the bar, then
// the window.
TEST_F(StudyWindowTest, FindOnThePage)
{
    m_window->showHexagram("111111");
    m_window->page()->setFocus();
    key(Qt::CTRL | Qt::Key_F);
    QLineEdit* field = m_window->findField();
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());

    QTest::keyClicks(field, u"dragon"_s);
    EXPECT_TRUE(m_window->page()->textCursor().selectedText().isEmpty());
    EXPECT_EQ(m_window->findStatus()->text(), q("未找到（英文译文未显示）"));
    m_settings.setEnglishShown(true);
    EXPECT_TRUE(m_window->findText(u"DRAGON"_s));
    EXPECT_EQ(m_window->page()->textCursor().selectedText(), u"dragon"_s);
    const int first = m_window->page()->textCursor().position();
    EXPECT_TRUE(m_window->findText(u"dragon"_s));
    EXPECT_GT(m_window->page()->textCursor().position(), first);
    EXPECT_TRUE(m_window->findText(u"dragon"_s, true));
    EXPECT_EQ(m_window->page()->textCursor().position(), first);
    // From the other end once the end is passed.
    EXPECT_TRUE(m_window->findText(q("元亨利贞"), true));
    EXPECT_TRUE(m_window->findText(q("其唯圣人乎"), false));
    EXPECT_FALSE(m_window->findText(q("不在此页")));
    EXPECT_EQ(m_window->findStatus()->text(), q("未找到"));

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(m_window->isVisible());
    QTest::keyClick(m_window->page(), Qt::Key_Escape);
    EXPECT_TRUE(m_window.isNull() || !m_window->isVisible());
}

TEST_F(StudyWindowTest, CopyTakesTheSelectionOrTheWholePage)
{
    m_window->showHexagram("100010");
    m_window->copy();
    const QString all = QApplication::clipboard()->text();
    EXPECT_TRUE(all.contains(q("元亨，利贞")));
    EXPECT_TRUE(all.contains(q("上六")));
    EXPECT_FALSE(all.contains(QChar::ObjectReplacementCharacter));
    ASSERT_TRUE(m_window->findText(q("利建侯")));
    m_window->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), q("利建侯"));
}

TEST_F(StudyWindowTest, PdfIsWrittenOrAFailureIsSaid)
{
    test::RecordingMessageBoxes boxes;
    m_window->showHexagram("111111");
    const std::filesystem::path pdf = m_dir / "乾.pdf";
    ASSERT_TRUE(m_window->exportPdf(QString::fromStdString(pdf.string())));
    const std::string bytes = test::readFile(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // Several pages; the line pictures are drawn as shapes, so no picture
    // (once Qt's empty-image icon) is in the file.
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_NE(bytes.find("/Count "), std::string::npos);
    EXPECT_TRUE(boxes.shown.empty());

    const std::filesystem::path blocked = m_dir / "no such folder" / "乾.pdf";
    EXPECT_FALSE(m_window->exportPdf(QString::fromStdString(blocked.string())));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, test::RecordingMessageBoxes::Kind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.contains(q("无法写入 PDF 文件")));
    EXPECT_FALSE(std::filesystem::exists(blocked));

    // A printer that cannot start: the reader is told.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(blocked.string()));
    EXPECT_FALSE(m_window->printPage(printer));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, q("打印"));
    EXPECT_TRUE(boxes.shown[1].text.startsWith(q("打印失败")));
}

// The PDF is written as the exports are: only onto a new name or a regular
// file that may be written, never onto a FIFO (where the printer would wait
// for a reader for ever), never half.
TEST_F(StudyWindowTest, PdfOnlyReplacesARegularFileThatMayBeWritten)
{
    test::RecordingMessageBoxes boxes;
    m_window->showHexagram("111111");
    const std::filesystem::path fifo = m_dir / "fifo.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path readOnly = m_dir / "read-only.pdf";
    test::writeFile(readOnly, "kept");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    for (const auto& [target, reason] :
         {std::pair{fifo, "不是一个普通文件"}, std::pair{readOnly, "只读"}}) {
        boxes.shown.clear();
        EXPECT_FALSE(m_window->exportPdf(QString::fromStdString(target.string())));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(q("无法写入 PDF 文件")));
        EXPECT_TRUE(boxes.shown[0].text.contains(q(reason))) << boxes.shown[0].text.toStdString();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(test::readFile(readOnly), "kept");

    // A file that may be written is replaced and keeps its permissions;
    // nothing is left beside it.
    const std::filesystem::path earlier = m_dir / "earlier.pdf";
    test::writeFile(earlier, "old");
    std::filesystem::permissions(earlier, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_write);
    ASSERT_TRUE(m_window->exportPdf(QString::fromStdString(earlier.string())));
    EXPECT_EQ(test::readFile(earlier).substr(0, 5), "%PDF-");
    EXPECT_EQ(std::filesystem::status(earlier).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

// The books of the wings in the same view: from the contents to a book, from
// a hexagram it names to that hexagram, and back; Ctrl+B shows the contents.
TEST_F(StudyWindowTest, BooksAndTheHexagramsTheyName)
{
    m_window->showHexagram("111111");
    m_window->page()->setFocus();
    key(Qt::CTRL | Qt::Key_B);
    EXPECT_EQ(m_window->windowTitle(), q("研读：十翼"));
    EXPECT_TRUE(m_window->currentCode().empty());
    emit m_window->page()->anchorClicked(QUrl(u"book:2"_s));
    EXPECT_EQ(m_window->windowTitle(), q("研读：系辞下传"));
    EXPECT_TRUE(shown().contains(q("盖取诸离")));
    // A chapter of the page: the same page, scrolled to it.
    QScrollBar* bar = m_window->page()->verticalScrollBar();
    emit m_window->page()->anchorClicked(QUrl(u"#c5"_s));
    EXPECT_EQ(m_window->windowTitle(), q("研读：系辞下传"));
    EXPECT_GT(bar->value(), 0);
    emit m_window->page()->anchorClicked(QUrl(u"study:101101"_s)); // 盖取诸离
    EXPECT_EQ(m_window->windowTitle(), q("研读：离"));
    EXPECT_EQ(m_window->currentCode(), "101101");
    key(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(m_window->windowTitle(), q("研读：系辞下传"));
    EXPECT_EQ(m_window->currentPlace().book, 2);
    key(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(m_window->windowTitle(), q("研读：十翼"));
    key(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(m_window->windowTitle(), q("研读：乾"));
    // Not a book: nothing happens.
    emit m_window->page()->anchorClicked(QUrl(u"book:9"_s));
    emit m_window->page()->anchorClicked(QUrl(u"book:x"_s));
    EXPECT_EQ(m_window->windowTitle(), q("研读：乾"));

    // The script, Legge's English and copying as on a hexagram's page.
    m_window->showBook(3);
    m_settings.setTraditionalScript(true);
    EXPECT_EQ(m_window->windowTitle(), q("研讀：說卦傳"));
    EXPECT_TRUE(shown().contains(q("乾為天")));
    m_settings.setEnglishShown(true);
    EXPECT_TRUE(shown().contains(u"Khien suggests the idea of heaven"_s));
    m_window->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(q("坤為地")));
    const std::filesystem::path pdf = m_dir / "說卦.pdf";
    EXPECT_TRUE(m_window->exportPdf(QString::fromStdString(pdf.string())));
    EXPECT_EQ(test::readFile(pdf).substr(0, 5), "%PDF-");
}

// Each commentary has its switch, kept in the settings, and the page follows
// it wherever it is changed.
TEST_F(StudyWindowTest, CommentariesEachBehindASwitch)
{
    m_window->showHexagram("111111");
    const QString note = q("出潜离隐故曰见龙");
    const QString zhu = q("二谓自下而上第二爻也");
    EXPECT_FALSE(shown().contains(note));
    m_window->action(u"wangBi"_s)->trigger();
    EXPECT_TRUE(m_settings.wangBiNotesShown());
    EXPECT_TRUE(shown().contains(note));
    EXPECT_FALSE(shown().contains(zhu));
    m_settings.setZhuXiNotesShown(true);
    EXPECT_TRUE(m_window->action(u"zhuXi"_s)->isChecked());
    EXPECT_TRUE(shown().contains(zhu));
    // 王弼's note before 朱熹's at the same place.
    EXPECT_LT(shown().indexOf(note), shown().indexOf(zhu));
    m_window->action(u"wangBi"_s)->trigger();
    EXPECT_FALSE(shown().contains(note));
    settings::UserSettings reopened(QString::fromStdString((m_dir / "Lumora.ini").string()));
    EXPECT_TRUE(reopened.zhuXiNotesShown());
    EXPECT_FALSE(reopened.wangBiNotesShown());
}

// A marked hit: the page opens with it in view and the cursor before it; a
// note marked turns its commentary on.
TEST_F(StudyWindowTest, MarkedHitInViewWithTheCursorBeforeIt)
{
    StudyPlace place = StudyPlace::ofHexagram("111111");
    place.mark.text = StudyMark::Text::Passage;
    place.mark.kind = database::PassageKind::Wenyan;
    place.mark.ranges = {{990, 5}}; // near the end of 文言
    m_window->showPlace(place);
    QTextBrowser* page = m_window->page();
    EXPECT_GT(page->verticalScrollBar()->value(), 0);
    const QRect cursor = page->cursorRect();
    EXPECT_TRUE(page->viewport()->rect().contains(cursor.center()))
        << cursor.y() << " in " << page->viewport()->height();
    QTextCursor selection = page->textCursor();
    selection.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 5);
    const std::u32string wenyan =
        QString::fromStdString(m_library.passagesOf(1).back()->simplified).toStdU32String();
    EXPECT_EQ(selection.selectedText(), QString::fromStdU32String(wenyan.substr(990, 5)));

    StudyPlace note = StudyPlace::ofHexagram("000000");
    note.mark.text = StudyMark::Text::Note;
    note.mark.commentator = database::Commentator::ZhuXi;
    note.mark.kind = database::PassageKind::Judgement;
    note.mark.note = 1;
    note.mark.ranges = {{0, 2}};
    m_window->showPlace(note);
    EXPECT_TRUE(m_settings.zhuXiNotesShown());
    EXPECT_TRUE(m_window->action(u"zhuXi"_s)->isChecked());
    EXPECT_EQ(m_window->windowTitle(), q("研读：坤"));
    EXPECT_TRUE(page->document()->toHtml().contains(u"mark"_s));
    EXPECT_TRUE(page->viewport()->rect().contains(page->cursorRect().center()));
}

// A screen reader reads the page without the document's marks, with the caret
// and the selection where the page has them, and finds its links as children
// named by their text or title, whose press follows them.
TEST_F(StudyWindowTest, ScreenReadersReadThePageAndPressItsLinks)
{
    QSignalSpy open(m_window.data(), &StudyWindow::openInWindowsRequested);
    m_window->showHexagram("010111"); // 讼
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(m_window->page());
    ASSERT_NE(page, nullptr);
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    EXPECT_EQ(page->text(QAccessible::Value), all);
    EXPECT_EQ(page->text(QAccessible::Name), q("研读"));
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](QChar c) {
        return c == QChar::ObjectReplacementCharacter || c.isNonCharacter();
    }));
    EXPECT_TRUE(all.contains(q("阳爻 上九\n阳爻 九五\n阳爻 九四\n阴爻 六三")));
    EXPECT_TRUE(all.contains(q("上卦 ☰ 乾 天 健 父 西北\n")));

    const int at = int(all.indexOf(q("不永所事")));
    text->setCursorPosition(at);
    EXPECT_TRUE(m_window->page()->textCursor().block().text().startsWith(q("不永所事")));
    EXPECT_EQ(text->cursorPosition(), at);
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(at + 2, QAccessible::LineBoundary, &start, &end),
              q("不永所事，小有言，终吉。"));
    EXPECT_EQ(text->textAfterOffset(at + 2, QAccessible::LineBoundary, &start, &end),
              q("象曰：不永所事，讼不可长也。虽小有言，其辩明也。"));
    EXPECT_EQ(text->textBeforeOffset(at + 2, QAccessible::LineBoundary, &start, &end), q("初六"));
    ASSERT_TRUE(m_window->findText(q("终朝三褫之")));
    text->selection(0, &start, &end);
    EXPECT_EQ(all.mid(start, end - start), q("终朝三褫之"));
    text->setSelection(0, at, at + 4);
    EXPECT_EQ(m_window->page()->textCursor().selectedText(), q("不永所事"));

    std::map<QString, QAccessibleInterface*> links;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface* child = page->child(i);
        if (child->role() != QAccessible::Link)
            continue;
        EXPECT_EQ(page->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), page);
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_TRUE(child->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        links[child->text(QAccessible::Name)] = child;
    }
    for (const char* name : {"在卦窗中打开", "䷄ 需", "在卦窗中打开䷄ 需", "䷆ 师"})
        EXPECT_TRUE(links.count(q(name))) << name;

    links[q("在卦窗中打开䷄ 需")]->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).value<model::HexagramCode>(), "111010");

    const QAccessible::Id pressed = QAccessible::uniqueId(links[q("䷄ 需")]);
    links[q("䷄ 需")]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->windowTitle(), q("研读：需"));
    // The old page's links are gone with it.
    EXPECT_EQ(QAccessible::accessibleInterface(pressed), nullptr);
    EXPECT_TRUE(page->textInterface()->text(0, -1).contains(q("需于郊")));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The text box edits, scrolls and looks as a line edit does, and keeps doing
// so in a text of any length while it lays out only what it shows.
#include "ui/TextBox.h"
#include "ui/LineWindow.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora::ui {
namespace {

const QString kLook = u"border: 1px solid #7a7a7a; padding: 0px; background: #ffffff; "
                      "color: #000000;"_s;

// A text box and a line edit side by side, alike in font, size and style.
struct SideBySide
{
    SideBySide()
    {
        QFont font = QApplication::font();
        font.setPixelSize(14);
        for (QWidget* box : {static_cast<QWidget*>(ours), static_cast<QWidget*>(theirs)}) {
            box->setFont(font);
            box->setFixedSize(341, 20);
        }
        ours->setStyleSheet(u"lumora--ui--TextBox { "_s + kLook + u" }"_s);
        theirs->setStyleSheet(u"QLineEdit { "_s + kLook + u" }"_s);
        theirs->move(0, 40);
        window.show();
    }

    QWidget window;
    TextBox* ours = new TextBox(&window);
    QLineEdit* theirs = new QLineEdit(&window);
};

QString repeated(const QString& unit, int times)
{
    return unit.repeated(times);
}

struct KeysCase
{
    const char* name;
    QString text;
    int cursor;
    std::vector<QKeySequence> keys;
};

class TextBoxKeys : public ::testing::TestWithParam<KeysCase>
{
};

// The same keys give the same text, cursor and selection as in a line edit.
TEST_P(TextBoxKeys, EditAsALineEditDoes)
{
    const KeysCase& c = GetParam();
    SideBySide boxes;
    boxes.ours->writeText(c.text);
    boxes.theirs->setText(c.text);
    boxes.ours->setCursorPosition(c.cursor);
    boxes.theirs->setCursorPosition(c.cursor);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        const QKeyCombination key = c.keys[i][0];
        const QString typed = key.key() >= Qt::Key_Space && key.key() < Qt::Key_Escape &&
                                      !(key.keyboardModifiers() & Qt::ControlModifier)
                                  ? QString(QChar(key.key())).toLower()
                                  : QString();
        for (QWidget* box :
             {static_cast<QWidget*>(boxes.ours), static_cast<QWidget*>(boxes.theirs)}) {
            QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), typed);
            QApplication::sendEvent(box, &press);
        }
        ASSERT_EQ(boxes.ours->text(), boxes.theirs->text()) << "after key " << i;
        ASSERT_EQ(boxes.ours->cursorPosition(), boxes.theirs->cursorPosition())
            << "after key " << i;
        ASSERT_EQ(boxes.ours->selectedText(), boxes.theirs->selectedText()) << "after key " << i;
    }
}

const QString kMixed = u"abc 乾坤 مرحبا بالعالم def"_s;

INSTANTIATE_TEST_SUITE_P(
    Keys, TextBoxKeys,
    ::testing::Values(
        KeysCase{"letters",
                 u"qian kun"_s,
                 8,
                 {Qt::Key_Left, Qt::Key_Left, Qt::SHIFT | Qt::Key_Left, Qt::Key_X, Qt::Key_Home,
                  Qt::Key_Delete, Qt::CTRL | Qt::Key_Right, Qt::SHIFT | Qt::Key_End,
                  Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
        KeysCase{"words",
                 u"qian kun  zhun meng"_s,
                 0,
                 {Qt::CTRL | Qt::Key_Right, Qt::CTRL | Qt::Key_Right, Qt::CTRL | Qt::Key_Left,
                  Qt::CTRL | Qt::SHIFT | Qt::Key_Right, Qt::CTRL | Qt::Key_Backspace,
                  Qt::CTRL | Qt::Key_Delete, Qt::CTRL | Qt::Key_A, Qt::Key_Right}},
        // A letter and its combining mark are one step of the cursor; Backspace
        // takes the mark alone, Delete both.
        KeysCase{"marks",
                 u"e\u0301a\u0308o"_s,
                 0,
                 {Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Delete,
                  Qt::Key_End, Qt::SHIFT | Qt::Key_Left}},
        KeysCase{"outside the basic plane",
                 u"😀𝄞a"_s,
                 5,
                 {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Delete}},
        // In a line read from the right, Right steps back in the text.
        KeysCase{"right to left",
                 u"مرحبا بالعالم"_s,
                 13,
                 {Qt::Key_Right, Qt::Key_Right, Qt::CTRL | Qt::Key_Right, Qt::Key_Left,
                  Qt::SHIFT | Qt::Key_Right, Qt::Key_Backspace, Qt::CTRL | Qt::Key_Left}},
        KeysCase{"both directions",
                 kMixed,
                 10,
                 {Qt::Key_Right, Qt::Key_Right, Qt::CTRL | Qt::Key_Right, Qt::Key_Left,
                  Qt::SHIFT | Qt::Key_Home, Qt::Key_Z, Qt::CTRL | Qt::Key_Z}},
        // Typing runs on into one step of undo, deleting too.
        KeysCase{"undo",
                 u"乾"_s,
                 1,
                 {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z,
                  Qt::Key_Left, Qt::Key_D, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z,
                  Qt::CTRL | Qt::SHIFT | Qt::Key_Z}}),
    [](const ::testing::TestParamInfo<KeysCase>& testCase) {
        std::string name = testCase.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

struct LookCase
{
    const char* name;
    QString text;
    std::vector<int> cursors; // after the text is written, in turn
};

class TextBoxLook : public ::testing::TestWithParam<LookCase>
{
};

// Drawn and scrolled as a line edit: the same pixels after every move of the
// cursor, in a text that fits and in texts that scroll either way.
TEST_P(TextBoxLook, ScrollsAndPaintsAsALineEdit)
{
    const LookCase& c = GetParam();
    SideBySide boxes;
    boxes.ours->writeText(c.text);
    boxes.theirs->setText(c.text);
    const auto same = [&](const std::string& when) {
        const QImage ours = boxes.ours->grab().toImage();
        const QImage theirs = boxes.theirs->grab().toImage();
        ASSERT_EQ(ours.size(), theirs.size());
        EXPECT_TRUE(ours == theirs) << c.name << ", " << when;
    };
    same("written");
    for (const int cursor : c.cursors) {
        boxes.ours->setCursorPosition(cursor);
        boxes.theirs->setCursorPosition(cursor);
        same("cursor at " + std::to_string(cursor));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TextBoxLook,
    ::testing::Values(LookCase{"prompt", u"请输入卦名，例：\"乾\"或是\"乾卦\""_s, {0, 5}},
                      LookCase{"latin", repeated(u"qian kun "_s, 20), {0, 60, 179, 170, 100, 3}},
                      LookCase{"chinese", repeated(u"乾元亨利贞"_s, 20), {0, 50, 99, 30}},
                      LookCase{"arabic", u"مرحبا بالعالم"_s, {0, 6}},
                      LookCase{"long arabic", repeated(u"مرحبا بالعالم "_s, 8), {0, 60, 111, 40}},
                      LookCase{"both directions", repeated(kMixed, 6), {0, 40, 151, 100}}),
    [](const ::testing::TestParamInfo<LookCase>& testCase) {
        std::string name = testCase.param.name;
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        return name;
    });

// A text of any length is kept whole and edited at either end, while the part
// laid out stays a few thousand characters.
TEST(TextBoxLongText, IsKeptWholeAndLaidOutInPart)
{
    const QString text = repeated(u"a乾 مرحبا😀"_s, 12'500); // 100,000 characters
    for (const int position : {0, 50'000, int(text.size())}) {
        LineWindow window;
        window.layOut(text, position, QApplication::font(), Qt::LeftToRight, 700, {});
        EXPECT_LE(window.end() - window.start(), 2 * LineWindow::kMostCharacters);
        EXPECT_TRUE(window.covers(position, 700)) << position;
    }
    // A letter under a long run of marks shows almost nothing: the part
    // still stops.
    LineWindow marks;
    marks.layOut(u"a"_s + QString(100'000, QChar(0x0301)), 100'001, QApplication::font(),
                 Qt::LeftToRight, 700, {});
    EXPECT_LE(marks.end() - marks.start(), 2 * LineWindow::kMostCharacters);

    SideBySide boxes;
    TextBox& box = *boxes.ours;
    box.setFocus();
    QSignalSpy changed(&box, &TextBox::textChangedEvent);
    box.writeText(text);
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.text(), text + u'x');
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Y);
    EXPECT_EQ(box.text(), u'y' + text + u'x');
    EXPECT_EQ(changed.count(), 3);
    // The cursor is in view at either end.
    for (const Qt::Key end : {Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(&box, end);
        EXPECT_TRUE(box.rect().contains(box.cursorRectangle().center())) << end;
    }
    QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u'y' + text + u'x');
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_TRUE(box.text().isEmpty());
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), u'y' + text + u'x');
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), u'y' + text + u'x');
    EXPECT_EQ(box.selectedText(), u'y' + text + u'x');
}

// What an input method composes shows at the cursor and is not yet text; its
// commit is one change.
TEST(TextBoxInputMethod, ComposesAtTheCursorAndCommitsOnce)
{
    SideBySide boxes;
    TextBox& box = *boxes.ours;
    box.writeText(u"卦"_s);
    box.setCursorPosition(0);
    QSignalSpy changed(&box, &TextBox::textChangedEvent);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    QInputMethodEvent composing(u"qian"_s, {{QInputMethodEvent::TextFormat, 0, 4, underlined},
                                            {QInputMethodEvent::Cursor, 4, 1, QVariant()}});
    QApplication::sendEvent(&box, &composing);
    EXPECT_EQ(box.text(), u"卦"_s);
    EXPECT_EQ(changed.count(), 0);
    const QImage shown = box.grab().toImage();
    box.writeText(u"卦"_s); // compare with nothing composed
    box.setCursorPosition(0);
    EXPECT_FALSE(shown == box.grab().toImage()) << "the composition is shown";

    QApplication::sendEvent(&box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(u"乾"_s);
    changed.clear();
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), u"乾卦"_s);
    EXPECT_EQ(box.cursorPosition(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box.inputMethodQuery(Qt::ImSurroundingText).toString(), u"乾卦"_s);
    EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);
}

// A screen reader reads the text, the cursor and the characters' places, and
// edits in the reader's name as typing does.
TEST(TextBoxAccessibility, ReadsAndEditsAsALineEdit)
{
    SideBySide boxes;
    TextBox& box = *boxes.ours;
    box.setAccessibleName(u"卦名"_s);
    box.writeText(u"乾坤"_s);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::EditableText);
    EXPECT_EQ(read->text(QAccessible::Name), u"卦名"_s);
    EXPECT_EQ(read->text(QAccessible::Value), u"乾坤"_s);
    EXPECT_TRUE(read->state().editable);
    QAccessibleTextInterface* text = read->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 2);
    EXPECT_EQ(text->text(0, -1), u"乾坤"_s);
    EXPECT_EQ(text->cursorPosition(), 2);
    const QRect first = text->characterRect(0);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
    text->setSelection(0, 0, 1);
    EXPECT_EQ(box.selectedText(), u"乾"_s);

    QSignalSpy changed(&box, &TextBox::textChangedEvent);
    QAccessibleEditableTextInterface* edit = read->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->insertText(2, u"卦"_s);
    EXPECT_EQ(box.text(), u"乾坤卦"_s);
    edit->deleteText(0, 1);
    EXPECT_EQ(box.text(), u"坤卦"_s);
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace lumora::ui

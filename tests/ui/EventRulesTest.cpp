// SPDX-License-Identifier: GPL-3.0-or-later
// The event rules of text boxes and lists that the windows rely on.
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace lumora::ui {
namespace {

TEST(TextBoxTest, ProgramWriteRaisesTheEventOnceBeforeReturningEvenWhenUnchanged)
{
    TextBox box;
    QStringList seen;
    QObject::connect(&box, &TextBox::textChangedEvent, &box,
                     [&](const QString& text) { seen << text + QLatin1Char('|') + box.text(); });
    box.writeText(QStringLiteral("乾"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("乾|乾")});
    box.writeText(QStringLiteral("乾"));
    box.writeText(QString());
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("乾|乾"), QStringLiteral("乾|乾"), QStringLiteral("|")}));
}

TEST(TextBoxTest, TypingRaisesTheEventOncePerChange)
{
    TextBox box;
    box.show();
    QSignalSpy changed(&box, &TextBox::textChangedEvent);
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(2).at(0).toString(), QStringLiteral("a"));
}

TEST(TextBoxTest, ReportsLeftButtonPresses)
{
    TextBox box;
    box.show();
    QSignalSpy pressed(&box, &TextBox::leftButtonPressed);
    QTest::mouseClick(&box, Qt::RightButton);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
}

TEST(TextBoxTest, SelectionIsHiddenWithoutFocusAndComesBackWithIt)
{
    QWidget window;
    auto* box = new TextBox(&window);
    auto* other = new QPushButton(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    box->writeText(QStringLiteral("请输入卦名"));
    box->selectAll();

    other->setFocus();
    EXPECT_FALSE(box->hasSelectedText());
    box->setFocus();
    EXPECT_EQ(box->selectedText(), QStringLiteral("请输入卦名"));

    // The first key replaces the selected prompt.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("乾"));
    QApplication::sendEvent(box, &key);
    EXPECT_EQ(box->text(), QStringLiteral("乾"));

    // A write while the box has no focus drops the kept selection.
    box->selectAll();
    other->setFocus();
    box->writeText(QStringLiteral("坤"));
    box->setFocus();
    EXPECT_FALSE(box->hasSelectedText());
}

class ListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_list.resize(200, 120);
        for (int i = 0; i < 3; ++i)
            m_list.addItemWithValue(QStringLiteral("item %1").arg(i), 100 + i);
        m_list.show();
    }

    QPoint centreOf(int row) { return m_list.visualItemRect(m_list.item(row)).center(); }

    ListBox m_list;
};

TEST_F(ListBoxTest, ProgramChangesRaiseNoEvent)
{
    QSignalSpy selected(&m_list, &ListBox::itemSelectedByUser);
    m_list.selectSilently(2);
    EXPECT_EQ(m_list.selectedIndex(), 2);
    EXPECT_EQ(m_list.selectedItemValue(), 102);
    m_list.addItemWithValue(QStringLiteral("more"), 7);
    m_list.selectSilently(0);
    m_list.removeAllItems();
    EXPECT_EQ(m_list.selectedItemValue(), -1);
    EXPECT_EQ(m_list.selectedIndex(), -1);
    EXPECT_EQ(selected.count(), 0);
}

// A refill in one step drops the old selection and items, silently; what the
// list answers afterwards comes from the new items only.
TEST_F(ListBoxTest, ReplacingTheItemsDropsTheSelectionSilently)
{
    QSignalSpy selected(&m_list, &ListBox::itemSelectedByUser);
    m_list.selectSilently(2);
    m_list.replaceItems(
        {ListBoxItem(QStringLiteral("new 0"), 7), ListBoxItem(QStringLiteral("new 1"), 8)});
    EXPECT_EQ(m_list.count(), 2);
    EXPECT_EQ(m_list.selectedIndex(), -1);
    EXPECT_EQ(m_list.selectedItemValue(), -1);
    EXPECT_EQ(m_list.item(2), nullptr);
    EXPECT_EQ(m_list.item(-1), nullptr);
    EXPECT_TRUE(m_list.visualItemRect(nullptr).isEmpty());
    m_list.selectSilently(1);
    EXPECT_EQ(m_list.item(1)->text(), QStringLiteral("new 1"));
    EXPECT_EQ(m_list.selectedItemValue(), 8);
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, centreOf(0));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 0);
    EXPECT_EQ(m_list.selectedItemValue(), 7);
}

// A refill touches only the rows between those that stay at the start and the
// end; whatever it keeps or changes, the list then holds exactly the new items.
TEST(ListBoxRefillTest, KeepsTheRowsThatStayAndEndsWithTheNewItems)
{
    struct Refill
    {
        const char* from;
        const char* to;
        int keptAtStart; // rows whose model index survives
    };
    // One letter per item; its value is the letter's code.
    for (const Refill& r :
         {Refill{"abc", "abc", 3}, Refill{"a", "abcdef", 1}, Refill{"abcdef", "a", 1},
          Refill{"abcd", "axyd", 1}, Refill{"abcd", "abd", 2}, Refill{"abd", "abcd", 2},
          Refill{"abc", "", 0}, Refill{"", "abc", 0}, Refill{"abc", "xyz", 0},
          Refill{"abc", "cab", 0}}) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        auto items = [](const char* letters) {
            std::vector<ListBoxItem> list;
            for (const char* c = letters; *c != '\0'; ++c)
                list.emplace_back(QString(QLatin1Char(*c)), int(*c));
            return list;
        };
        ListBox list;
        list.replaceItems(items(r.from));
        std::vector<QPersistentModelIndex> before;
        for (int row = 0; row < list.count(); ++row)
            before.emplace_back(list.model()->index(row, 0));
        QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
        list.replaceItems(items(r.to));
        EXPECT_EQ(resets.count(), 0);
        QString now;
        for (int row = 0; row < list.count(); ++row) {
            now += list.item(row)->text();
            EXPECT_EQ(list.item(row)->value(), int(r.to[row]));
        }
        EXPECT_EQ(now, QString::fromLatin1(r.to));
        for (int row = 0; row < r.keptAtStart; ++row)
            EXPECT_EQ(before[std::size_t(row)].row(), row);
    }
}

// The layout that a refill posts runs once the event loop gets to it; the
// first row selected from the program is in view after it, however far down
// the list stood before, and the list's geometry answers at once all the same.
TEST_F(ListBoxTest, ARefillSelectedFromTheProgramShowsItsFirstRowOnceLaidOut)
{
    auto items = [](int count, const QString& prefix) {
        std::vector<ListBoxItem> list;
        for (int i = 0; i < count; ++i)
            list.emplace_back(prefix + QString::number(i), i);
        return list;
    };
    m_list.replaceItems(items(60, QStringLiteral("a")));
    QApplication::processEvents();
    m_list.scrollToBottom();
    ASSERT_GT(m_list.verticalScrollBar()->value(), 0);
    for (const int count : {59, 61}) {
        m_list.replaceItems(items(count, QStringLiteral("b")));
        m_list.selectSilently(0);
        m_list.replaceItems(items(count - 20, QStringLiteral("c")));
        m_list.selectSilently(0);
        QApplication::processEvents();
        EXPECT_EQ(m_list.verticalScrollBar()->value(), 0);
        EXPECT_EQ(m_list.selectedItemValue(), 0);
        m_list.scrollToBottom();
    }
    m_list.replaceItems(items(3, QStringLiteral("d")));
    m_list.selectSilently(2);
    const QRect third = m_list.visualItemRect(m_list.item(2));
    EXPECT_TRUE(m_list.viewport()->rect().contains(third));
    EXPECT_EQ(m_list.indexAt(third.center()).row(), 2);
}

TEST_F(ListBoxTest, MouseAndKeyboardSelectionsRaiseTheEvent)
{
    QSignalSpy selected(&m_list, &ListBox::itemSelectedByUser);
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, centreOf(1));
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, centreOf(1)); // already selected
    m_list.setFocus();
    QTest::keyClick(&m_list, Qt::Key_Down);
    QTest::keyClick(&m_list, Qt::Key_Down); // at the end: no change
    ASSERT_EQ(selected.count(), 3);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);
    EXPECT_EQ(selected.at(1).at(0).toInt(), 1);
    EXPECT_EQ(selected.at(2).at(0).toInt(), 2);
}

TEST_F(ListBoxTest, DraggingOntoAnotherItemRaisesTheEvent)
{
    QSignalSpy selected(&m_list, &ListBox::itemSelectedByUser);
    QTest::mousePress(m_list.viewport(), Qt::LeftButton, {}, centreOf(0));
    QMouseEvent drag(QEvent::MouseMove, centreOf(2), m_list.viewport()->mapToGlobal(centreOf(2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list.viewport(), &drag);
    QTest::mouseRelease(m_list.viewport(), Qt::LeftButton, {}, centreOf(2));
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(1).at(0).toInt(), 2);
}

TEST_F(ListBoxTest, DoubleClickIsReportedOnceEvenWhenTheFirstClickRefilled)
{
    QSignalSpy doubleClicked(&m_list, &ListBox::itemDoubleClickedByUser);
    QObject::connect(&m_list, &ListBox::itemSelectedByUser, &m_list, [this] {
        m_list.removeAllItems();
        m_list.addItemWithValue(QStringLiteral("only"), 5);
        m_list.selectSilently(0);
    });
    const QPoint at = centreOf(2);
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, m_list.viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list.viewport(), &doubleClick);
    QTest::mouseRelease(m_list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(m_list.selectedItemValue(), 5);
}

} // namespace
} // namespace lumora::ui

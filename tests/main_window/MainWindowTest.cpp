// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/MainWindow.h"

#include "lumora/BuildConfig.h"
#include "program/FatalStop.h"
#include "search/SearchSources.h"
#include "support/RecordingMessageBoxes.h"
#include "support/SqliteFiles.h"
#include "support/TestFiles.h"
#include "ui/DesignFont.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace lumora::main_window {
namespace {

namespace fs = std::filesystem;
using test::RecordingMessageBoxes;

const fs::path kShippedDb = fs::path(LUMORA_RUN_DIR) / "六十四.db";

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_runDir = test::freshDirectory(
            LUMORA_TEST_TMP, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        program::setStopHandler([this](int code) { m_stopCodes.push_back(code); });
    }
    void TearDown() override { program::setStopHandler(nullptr); }

    void shipDatabase() { fs::copy_file(kShippedDb, m_runDir / "六十四.db"); }

    // Made and created as start-up does, the first search run as once the
    // window is painted; before() runs once the window is made, before its
    // creation handler, to watch what the handler says.
    std::unique_ptr<MainWindow> createWindow(const std::function<void(MainWindow&)>& before = {})
    {
        auto window = std::make_unique<MainWindow>(m_runDir, m_database);
        QObject::connect(window.get(), &MainWindow::closed, window.get(), [this] { ++m_endCount; });
        window->setHexagramFinder(&shippedFinder());
        if (before)
            before(*window);
        window->create();
        window->runFirstSearch();
        return window;
    }

    static const search::HexagramFinder& shippedFinder()
    {
        static const search::HexagramFinder finder(
            search::hexagramNames(database::loadHexagramLibrary(kShippedDb)));
        return finder;
    }

    template <typename T> static T* control(const MainWindow& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QStringList items(const MainWindow& window)
    {
        QStringList texts;
        for (int i = 0; i < window.suggestionList()->count(); ++i)
            texts << window.suggestionList()->item(i)->text();
        return texts;
    }

    template <typename List> static QStringList words(const List& list)
    {
        QStringList result;
        for (const char* word : list)
            result << QString::fromUtf8(word);
        return result;
    }

    // What a keyboard layout for Chinese sends: key events that carry the text.
    static void typeText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    database::HexagramDatabase m_database;
    fs::path m_runDir;
    RecordingMessageBoxes m_boxes;
    std::vector<int> m_stopCodes;
    int m_endCount = 0;
};

TEST_F(MainWindowTest, ControlsFollowTheDesign)
{
    shipDatabase();
    auto window = createWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Lumora工具"));
    EXPECT_EQ(window->size(), QSize(480, 360)); // no window manager: outer = client
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));

    struct Place
    {
        const char* name;
        QRect geometry;
    };
    for (const Place& p :
         {Place{"图片框1", {55, 16, 90, 90}}, Place{"透明标签1", {160, 32, 264, 40}},
          Place{"编辑框1", {37, 111, 341, 20}}, Place{"按钮_确定", {395, 108, 50, 24}},
          Place{"列表框1", {37, 131, 341, 90}}, Place{"外形框1", {7, 244, 460, 80}}}) {
        const QWidget* widget = control<QWidget>(*window, p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
        EXPECT_EQ(widget->parentWidget(), window.get()) << p.name;
    }

    struct Font
    {
        const char* name;
        int pixelSize;
        bool bold;
    };
    for (const Font& f :
         {Font{"透明标签1", 24, true}, Font{"编辑框1", 14, false}, Font{"列表框1", 14, false}}) {
        const QFont font = control<QWidget>(*window, f.name)->font();
        EXPECT_EQ(font.families(), ui::songFamilies()) << f.name;
        EXPECT_EQ(font.pixelSize(), f.pixelSize) << f.name;
        EXPECT_EQ(font.bold(), f.bold) << f.name;
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut()) << f.name;
    }

    const auto* title = control<QLabel>(*window, "透明标签1");
    EXPECT_EQ(title->text(), QStringLiteral("Lumora工具"));
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));

    const auto* button = control<QPushButton>(*window, "按钮_确定");
    EXPECT_EQ(button->text(), QStringLiteral("确定"));
    // The window and the button in the default face.
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(button->font(), QApplication::font(button));
    EXPECT_FALSE(button->isDefault() || button->autoDefault());

    // Its picture, unless start-up gave it one, from when it is first shown.
    const auto* logo = control<QLabel>(*window, "图片框1");
    EXPECT_TRUE(logo->hasScaledContents());
    EXPECT_TRUE(logo->pixmap().isNull());
    window->ensurePolished();
    EXPECT_EQ(logo->pixmap().size(), QSize(360, 360));

    const QImage frame = control<QFrame>(*window, "外形框1")->grab().toImage();
    for (const QPoint& corner : {QPoint(0, 0), QPoint(459, 79), QPoint(230, 40)})
        EXPECT_EQ(frame.pixelColor(corner), QColor(Qt::white));

    const QString longText(40000, QLatin1Char('x')); // no length limit
    window->searchBox()->writeText(longText);
    EXPECT_EQ(window->searchBox()->text(), longText);

    // One pixel above the font's line height.
    window->searchBox()->writeText(QStringLiteral("卦"));
    ui::ListBox* list = window->suggestionList();
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), list->fontMetrics().height() + 1);
}

TEST_F(MainWindowTest, CreationRunsItsStepsInOrderAroundTheFirstSearch)
{
    shipDatabase();
    std::vector<std::string> order;
    auto window = createWindow([&](MainWindow& w) {
        QObject::connect(&w, &MainWindow::creating, &w, [&] {
            order.push_back("creating");
            EXPECT_TRUE(w.searchBox()->text().isEmpty());
            EXPECT_FALSE(w.database().isOpen());
        });
        QObject::connect(&w, &MainWindow::made, &w, [&] {
            order.push_back("made");
            EXPECT_EQ(w.searchBox()->text(), MainWindow::startPrompt());
            // The first search comes after, once the window is painted.
            EXPECT_FALSE(w.database().isOpen());
        });
    });
    EXPECT_EQ(order, (std::vector<std::string>{"creating", "made"}));
    EXPECT_TRUE(window->database().isOpen());

    EXPECT_EQ(MainWindow::startPrompt(), QStringLiteral("请输入卦名，例：\"乾\"或是\"乾卦\""));
    EXPECT_EQ(window->searchBox()->text(), MainWindow::startPrompt());
    EXPECT_EQ(window->searchBox()->selectedText(), MainWindow::startPrompt());
    EXPECT_EQ(window->focusWidget(), window->searchBox());
    EXPECT_TRUE(window->suggestionList()->isHidden());
    EXPECT_EQ(window->suggestionList()->count(), 0);
    EXPECT_EQ(window->selectedItemValue(), -1);
    EXPECT_TRUE(m_boxes.shown.empty());
}

struct SearchCase
{
    const char* label;
    const char* text;
    bool listVisible;
    std::vector<const char*> names; // empty with count: the whole table
    int count;
    int firstValue;
};

class SearchTest : public MainWindowTest, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchTest, ProgramWriteRefillsTheList)
{
    shipDatabase();
    auto window = createWindow();
    const SearchCase& c = GetParam();
    window->searchBox()->writeText(QString::fromUtf8(c.text));
    EXPECT_EQ(window->searchBox()->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(window->suggestionList()->isVisibleTo(window.get()), c.listVisible);
    EXPECT_EQ(window->suggestionList()->count(), c.count);
    if (!c.names.empty()) {
        EXPECT_EQ(items(*window), words(c.names));
    }
    EXPECT_EQ(window->suggestionList()->selectedIndex(), c.count ? 0 : -1);
    EXPECT_EQ(window->selectedItemValue(), c.firstValue);
    EXPECT_TRUE(m_boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchTest,
    ::testing::Values(SearchCase{"name", "乾", true, {"乾"}, 1, 111111},
                      SearchCase{"name_with_gua", "乾卦", true, {"乾"}, 1, 111111},
                      SearchCase{"gua_alone_lists_all", "卦", true, {}, 64, 111111},
                      SearchCase{"only_first_gua_removed", "卦卦", true, {}, 0, -1},
                      SearchCase{"contained", "小", true, {"小畜", "小过"}, 2, 111011},
                      SearchCase{"zero_code", "坤", true, {"坤"}, 1, 0},
                      SearchCase{"leading_zeros_dropped", "姤", true, {"姤"}, 1, 11111},
                      SearchCase{"no_match", "无此卦名", true, {}, 0, -1},
                      SearchCase{"wildcards_literal", "%_'\\", true, {}, 0, -1},
                      SearchCase{"empty_lists_all_hidden", "", false, {}, 64, 111111},
                      // Texts that no name contains, read another way.
                      SearchCase{"pinyin", "qian", true, {"乾", "谦"}, 2, 111111},
                      SearchCase{"traditional_with_gua", "訟卦", true, {"讼"}, 1, 10111},
                      SearchCase{"full_name_part", "天地", true, {"否"}, 1, 111},
                      SearchCase{"number", "第6卦", true, {"讼"}, 1, 10111},
                      SearchCase{"symbol", "䷀", true, {"乾"}, 1, 111111},
                      SearchCase{"code", "000000", true, {"坤"}, 1, 0},
                      SearchCase{"padded_name", " 小 ", true, {"小畜", "小过"}, 2, 111011},
                      SearchCase{"blanks_only", "   ", true, {}, 0, -1},
                      SearchCase{
                          "prompt_hidden", "请输入卦名，例：\"乾\"或是\"乾卦\"", false, {}, 0, -1}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(MainWindowTest, TypingSearchesOnEveryChange)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    typeText(window->searchBox(), QStringLiteral("小过"));
    EXPECT_EQ(window->searchBox()->text(), QStringLiteral("小过"));
    EXPECT_EQ(items(*window), words(std::vector<const char*>{"小过"}));
    EXPECT_TRUE(window->suggestionList()->isVisible());
    QTest::keyClick(window->searchBox(), Qt::Key_Backspace);
    EXPECT_EQ(items(*window), words(std::vector<const char*>{"小畜", "小过"}));
}

TEST_F(MainWindowTest, PressInSearchBoxEmptiesItAndListsEverything)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    window->searchBox()->writeText(QStringLiteral("乾"));
    QTest::mouseClick(window->searchBox(), Qt::LeftButton);
    EXPECT_TRUE(window->searchBox()->text().isEmpty());
    EXPECT_FALSE(window->suggestionList()->isVisible());
    EXPECT_EQ(window->suggestionList()->count(), 64);
    EXPECT_EQ(window->selectedItemValue(), 111111);

    QSignalSpy opened(window.get(), &MainWindow::openChosenHexagramRequested);
    QTest::mouseClick(control<QPushButton>(*window, "按钮_确定"), Qt::LeftButton);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(MainWindowTest, UserSelectionCopiesTheNameAndRefills)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    window->searchBox()->writeText(QStringLiteral("小"));
    ui::ListBox* list = window->suggestionList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(window->searchBox()->text(), QStringLiteral("小过"));
    EXPECT_EQ(items(*window), words(std::vector<const char*>{"小过"}));
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(window->selectedItemValue(), 1100);
}

TEST_F(MainWindowTest, ArrowKeyCopiesEachNewSelection)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    window->searchBox()->writeText(QStringLiteral("卦"));
    ui::ListBox* list = window->suggestionList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window->searchBox()->text(), QStringLiteral("坤"));
    EXPECT_EQ(items(*window), words(std::vector<const char*>{"坤"}));
    EXPECT_EQ(list->selectedIndex(), 0);
}

TEST_F(MainWindowTest, DoubleClickOpensWhatIsSelectedAfterTheFirstClick)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    window->searchBox()->writeText(QStringLiteral("小"));
    ui::ListBox* list = window->suggestionList();
    QSignalSpy opened(window.get(), &MainWindow::openChosenHexagramRequested);
    int valueWhenOpened = -2;
    QObject::connect(window.get(), &MainWindow::openChosenHexagramRequested, window.get(),
                     [&] { valueWhenOpened = window->selectedItemValue(); });
    // What the window system delivers: press, release, double click, release.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &doubleClick);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(valueWhenOpened, 1100); // 小过, alone in the refilled list
}

TEST_F(MainWindowTest, OkWithEmptyListReportsNoSelection)
{
    shipDatabase();
    auto window = createWindow();
    window->searchBox()->writeText(QStringLiteral("无此卦名"));
    EXPECT_EQ(window->selectedItemValue(), -1);
}

TEST_F(MainWindowTest, LogoPressShowsTheAboutBox)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    QTest::mouseClick(control<QLabel>(*window, "图片框1"), Qt::LeftButton);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].kind, RecordingMessageBoxes::Kind::Information);
    EXPECT_EQ(m_boxes.shown[0].title, QStringLiteral("关于："));
    EXPECT_EQ(m_boxes.shown[0].text, QString::fromUtf8(config::kAboutText));
    EXPECT_EQ(window->searchBox()->text(), MainWindow::startPrompt());
}

// Screen readers see the logo as a button whose press shows the about box,
// and every control by a name of its own.
TEST_F(MainWindowTest, AssistiveToolsSeeNamedControlsAndPressTheLogo)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    QAccessibleInterface* logo =
        QAccessible::queryAccessibleInterface(control<QLabel>(*window, "图片框1"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->role(), QAccessible::Button);
    EXPECT_EQ(logo->text(QAccessible::Name), QStringLiteral("关于 Lumora工具"));
    ASSERT_NE(logo->actionInterface(), nullptr);
    logo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued: what it opens may be modal.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_boxes.shown.empty(); }));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].title, QStringLiteral("关于："));

    const std::pair<const char*, QAccessible::Role> named[] = {
        {"编辑框1", QAccessible::EditableText},
        {"列表框1", QAccessible::List},
        {"按钮_确定", QAccessible::Button},
    };
    for (const auto& [name, role] : named) {
        QAccessibleInterface* seen =
            QAccessible::queryAccessibleInterface(control<QWidget>(*window, name));
        ASSERT_NE(seen, nullptr) << name;
        EXPECT_EQ(seen->role(), role) << name;
        EXPECT_FALSE(seen->text(QAccessible::Name).isEmpty()) << name;
    }
}

class EnterKeyTest : public MainWindowTest,
                     public ::testing::WithParamInterface<std::pair<const char*, Qt::Key>>
{
};

// Enter in the search box or the list does what 确定 does.
TEST_P(EnterKeyTest, OpensTheSelectedHexagram)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->searchBox()->writeText(QStringLiteral("乾"));
    QWidget* target = control<QWidget>(*window, GetParam().first);
    target->setFocus();
    ASSERT_TRUE(target->hasFocus());
    QSignalSpy opened(window.get(), &MainWindow::openChosenHexagramRequested);
    QTest::keyClick(target, GetParam().second);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(window->selectedItemValue(), 111111);
}

INSTANTIATE_TEST_SUITE_P(Controls, EnterKeyTest,
                         ::testing::Values(std::pair{"编辑框1", Qt::Key_Return},
                                           std::pair{"编辑框1", Qt::Key_Enter},
                                           std::pair{"列表框1", Qt::Key_Return}));

TEST_F(MainWindowTest, EscapeClosesDeletesTheLeftoverAndEndsTheProgram)
{
    shipDatabase();
    std::ofstream(m_runDir / "vemt.she") << "left over";
    auto window = createWindow();
    window->show();
    QTest::keyClick(window->searchBox(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->database().isOpen());
    EXPECT_FALSE(fs::exists(m_runDir / "vemt.she"));
    EXPECT_TRUE(fs::exists(m_runDir / "六十四.db"));
    EXPECT_EQ(m_endCount, 1);
}

TEST_F(MainWindowTest, CloseWithoutLeftoverEndsTheSameWay)
{
    shipDatabase();
    auto window = createWindow();
    window->show();
    window->close();
    EXPECT_EQ(m_endCount, 1);
}

class UnusableDatabaseTest : public MainWindowTest,
                             public ::testing::WithParamInterface<const char*>
{
};

// The first search, once the window is painted, says so; so does every
// change after it.
TEST_P(UnusableDatabaseTest, WarnsAtTheFirstSearchAndOnEveryChange)
{
    const std::string kind = GetParam();
    if (kind == "damaged")
        std::ofstream(m_runDir / "六十四.db") << "SQLite format 2, not really a database file";
    else if (kind == "no_table")
        test::writeSqliteFile(m_runDir / "六十四.db", "CREATE TABLE 其他 (id INTEGER);");
    bool warnedBeforeMade = true;
    auto window = createWindow([&](MainWindow& w) {
        QObject::connect(&w, &MainWindow::made, &w,
                         [&] { warnedBeforeMade = !m_boxes.shown.empty(); });
    });
    EXPECT_FALSE(warnedBeforeMade);
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(window->suggestionList()->isHidden());
    EXPECT_EQ(window->suggestionList()->count(), 0);

    window->searchBox()->writeText(QStringLiteral("乾"));
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    for (const auto& box : m_boxes.shown) {
        EXPECT_EQ(box.kind, RecordingMessageBoxes::Kind::Warning);
        EXPECT_EQ(box.title, QStringLiteral("警告"));
        EXPECT_EQ(box.text, QStringLiteral("数据库连接失败，请检查！"));
    }
    EXPECT_EQ(window->suggestionList()->count(), 0);
    EXPECT_TRUE(m_stopCodes.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableDatabaseTest,
                         ::testing::Values("missing", "damaged", "no_table"));

TEST_F(MainWindowTest, LostFileKeepsTheConnectionForLookups)
{
    shipDatabase();
    auto window = createWindow();
    fs::remove(m_runDir / "六十四.db");
    window->searchBox()->writeText(QStringLiteral("乾"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(window->suggestionList()->count(), 0);
    EXPECT_EQ(window->database().lookupLineTexts("111111").name, "乾");
}

// The file is opened anew only when it changed, but every change is seen at
// the keystroke that follows it, as if it were opened on every keystroke.
TEST_F(MainWindowTest, ChangedFileIsSeenAtTheNextKeystroke)
{
    shipDatabase();
    auto window = createWindow();
    const fs::path file = m_runDir / "六十四.db";
    const std::string oneRow = "CREATE TABLE 卦象 (id INTEGER PRIMARY KEY, 名称, 编码);"
                               "INSERT INTO 卦象 VALUES (1, '甲', '111111');";

    // Replaced by a rename, as an update does.
    test::writeSqliteFile(m_runDir / "new.db", oneRow);
    fs::rename(m_runDir / "new.db", file);
    window->searchBox()->writeText(QStringLiteral("卦"));
    EXPECT_EQ(items(*window), QStringList{QStringLiteral("甲")});

    // Written in place: the same file, new bytes.
    test::writeSqliteFile(m_runDir / "two.db",
                          oneRow + "INSERT INTO 卦象 VALUES (2, '乙', '000000');");
    {
        std::ifstream two(m_runDir / "two.db", std::ios::binary);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << two.rdbuf();
    }
    window->searchBox()->writeText(QStringLiteral("卦"));
    EXPECT_EQ(items(*window), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));

    // Deleted: the warning, an empty list, the last connection kept.
    fs::remove(file);
    window->searchBox()->writeText(QStringLiteral("卦"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, QStringLiteral("数据库连接失败，请检查！"));
    EXPECT_EQ(window->suggestionList()->count(), 0);
    EXPECT_EQ(window->database().searchHexagrams("乙").size(), 1u);

    // Damaged in place, then put back.
    std::ofstream(file) << "SQLite format 2, not really a database file";
    window->searchBox()->writeText(QStringLiteral("卦"));
    EXPECT_EQ(m_boxes.shown.size(), 2u);
    fs::remove(file);
    shipDatabase();
    window->searchBox()->writeText(QStringLiteral("卦"));
    EXPECT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(window->suggestionList()->count(), 64);
}

TEST_F(MainWindowTest, NumberInANameStopsTheProgram)
{
    test::writeSqliteFile(m_runDir / "六十四.db",
                          "CREATE TABLE 卦象 (id INTEGER PRIMARY KEY, 名称, 编码);"
                          "INSERT INTO 卦象 VALUES (1, '乾', '111111');"
                          "INSERT INTO 卦象 VALUES (2, 2, '000000');");
    auto window = createWindow();
    EXPECT_TRUE(m_stopCodes.empty()); // the prompt matches no row
    window->searchBox()->writeText(QStringLiteral("卦"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].kind, RecordingMessageBoxes::Kind::Fatal);
    EXPECT_TRUE(m_boxes.shown[0].text.contains(QStringLiteral("数据类型不匹配")));
    ASSERT_EQ(m_stopCodes.size(), 1u);
    EXPECT_NE(m_stopCodes[0], 0);
}

} // namespace
} // namespace lumora::main_window

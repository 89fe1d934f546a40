// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/CastingWiring.h"

#include "cast_window/CastWindow.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "journal_window/JournalListModel.h"
#include "journal_window/JournalWindow.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

const database::HexagramLibrary& library()
{
    static const database::HexagramLibrary shipped =
        database::loadHexagramLibrary(std::filesystem::path(LUMORA_RUN_DIR) / "六十四.db");
    return shipped;
}

// The program as main() puts it together, on the shipped database, with a
// journal of the test's own under XDG_DATA_HOME.
class CastingWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_data = test::freshDirectory(LUMORA_TEST_TMP, name);
        test::setOrUnset("XDG_DATA_HOME", m_data.c_str());
        m_settings = std::make_unique<settings::UserSettings>(
            QString::fromStdString((m_data / "Lumora.ini").string()));
        m_mainWindow = std::make_unique<main_window::MainWindow>(LUMORA_RUN_DIR, m_database);
        m_mainWindow->create();
        m_mainWindow->runFirstSearch(); // as start-up does once the window is painted
        m_controller =
            std::make_unique<hexagram_windows::HexagramWindowController>(m_session, m_database);
        m_context = std::make_unique<app::AppContext>(app::AppContext{
            LUMORA_RUN_DIR, m_database, *m_controller, *m_mainWindow, *m_settings, library()});
        m_feature = app::wireCasting(*m_context);
        m_mainWindow->show();
    }
    void TearDown() override
    {
        m_feature.reset();
        test::setOrUnset("XDG_DATA_HOME", nullptr);
    }

    QAction* action(const QString& text) const
    {
        for (QAction* each : m_mainWindow->actions()) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }

    QString title(hexagram_windows::WindowKind kind) const
    {
        const QWidget* window = m_controller->window(kind);
        return window ? window->windowTitle() : QString();
    }

    std::filesystem::path m_data;
    hexagram_windows::HexagramSession m_session;
    database::HexagramDatabase m_database;
    std::unique_ptr<settings::UserSettings> m_settings;
    std::unique_ptr<main_window::MainWindow> m_mainWindow;
    std::unique_ptr<hexagram_windows::HexagramWindowController> m_controller;
    std::unique_ptr<app::AppContext> m_context;
    std::unique_ptr<app::CastingFeature> m_feature;
};

using hexagram_windows::WindowKind;

TEST_F(CastingWiringTest, TheMainWindowOffersBothWindowsWithTheirShortcuts)
{
    QAction* cast = action(u"起卦…"_s);
    QAction* journal = action(u"占卜记录"_s);
    ASSERT_TRUE(cast && journal);
    EXPECT_EQ(cast->shortcut(), QKeySequence(u"Ctrl+N"_s));
    EXPECT_EQ(journal->shortcut(), QKeySequence(u"Ctrl+J"_s));
    cast->trigger();
    journal->trigger();
    const auto visible = [](const char* name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QString::fromUtf8(name) && widget->isVisible())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(visible("castWindow"));
    EXPECT_TRUE(visible("journalWindow"));
    // Triggered again, each is brought forward, not made twice.
    cast->trigger();
    int castWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        castWindows += widget->objectName() == u"castWindow"_s;
    EXPECT_EQ(castWindows, 1);
}

TEST_F(CastingWiringTest, ACastOpensThePrimaryAndTheChangedHexagramAndIsInTheJournal)
{
    journal_window::JournalWindow& journal = m_feature->openJournalWindow();
    EXPECT_EQ(journal.listModel()->rowCount(), 0);
    m_feature->castNow(casting::checkCastRequest("hand:789968").value(), u"问行"_s);
    EXPECT_EQ(title(WindowKind::Primary), u"本卦：丰"_s);
    EXPECT_EQ(title(WindowKind::Changed), u"变卦：屯"_s);
    // The primary window's own boxes hold the moving lines: 动爻 and 确定 agree.
    const hexagram_windows::PrimaryWindow& primary = *m_controller->primaryWindow();
    for (int line = 1; line <= 6; ++line)
        EXPECT_EQ(primary.movingLineBox(line)->isChecked(), line >= 3 && line <= 5) << line;
    // The journal window that was open shows the new reading at once.
    ASSERT_EQ(journal.listModel()->rowCount(), 1);
    EXPECT_EQ(journal.listModel()->index(0, 1).data().toString(), u"问行"_s);
    EXPECT_EQ(journal.listModel()->index(0, 2).data().toString(), u"丰 → 屯"_s);

    // A reading without moving lines: the primary only.
    m_feature->castNow(casting::checkCastRequest("hand:777777").value(), {});
    EXPECT_EQ(title(WindowKind::Primary), u"本卦：乾"_s);
    EXPECT_EQ(m_controller->changedWindow(), nullptr);

    // Opened again from the journal: the first reading's windows come back.
    journal.list()->selectRow(1);
    journal.openSelected();
    EXPECT_EQ(title(WindowKind::Primary), u"本卦：丰"_s);
    EXPECT_EQ(title(WindowKind::Changed), u"变卦：屯"_s);
}

} // namespace

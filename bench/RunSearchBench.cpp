// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the search box: runSearch on the shipped database, the
// database file checked (opened anew only when it changed) and the list
// refilled, its first row selected. Beside it, from the same rounds, the
// anchor: SQLite's search of all 64 names on an open connection. Goal: the
// keystroke that lists all 64 at most 2.5 × the query.
//
// The texts alternate, so every keystroke really changes the list. The layout
// that a refill posts and the paint are the event loop's, and are left out of
// the keystroke; the last rows give them too (without a goal), and SQLite
// opening, querying and closing the file.
//
// Then 100,000 characters of every kind of text, pasted (written whole, and
// again with one more), a key typed at their end and taken back, and Home and
// End, with layout and paint, beside a one-character query with layout and
// paint from the same rounds. Goal: under one frame (16 ms) each.
#include "main_window/MainWindow.h"
#include "search/HexagramFinder.h"
#include "search/SearchSources.h"
#include "ui/TextBox.h"

#include "QuietPlatform.h"
#include "SideBySide.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <utility>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* kDatabase = LUMORA_RUN_DIR "/六十四.db";
constexpr const char* kSearchSql =
    "SELECT 名称, 编码 FROM 卦象 WHERE instr(名称, ?1) > 0 ORDER BY id";
constexpr int kRounds = 4000;
volatile int g_rows = 0; // keeps the anchor's reads alive

int walkAllNames(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSearchSql, -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, "", 0, SQLITE_STATIC);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows += sqlite3_column_text(stmt, 0) != nullptr;
        rows += sqlite3_column_text(stmt, 1) != nullptr;
    }
    sqlite3_finalize(stmt);
    return rows;
}

sqlite3* openShipped()
{
    sqlite3* db = nullptr;
    const std::string uri = std::string("file:") + kDatabase + "?immutable=1";
    sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                    nullptr);
    return db;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::quietPlatformNotices();
    if (!std::filesystem::exists(kDatabase)) {
        std::fprintf(stderr, "no shipped database at %s\n", kDatabase);
        return 1;
    }
    const search::HexagramFinder finder(
        search::hexagramNames(database::loadHexagramLibrary(kDatabase)));
    database::HexagramDatabase database;
    main_window::MainWindow window(LUMORA_RUN_DIR, database, {});
    window.setHexagramFinder(&finder);
    window.show(); // a visible list does the work of a visible one
    QCoreApplication::processEvents();
    sqlite3* db = openShipped();
    const auto query = [db] { g_rows = g_rows + walkAllNames(db); };

    auto keystrokes = [&](const char* label, const QString& first, const QString& second,
                          double goal, bool withEventLoop = false) {
        const QString texts[] = {first, second};
        int i = 0;
        return bench::sideBySide(
            label, kRounds,
            [&] {
                window.searchBox()->writeText(texts[i]);
                if (withEventLoop)
                    QCoreApplication::processEvents();
                i ^= 1;
            },
            query, goal);
    };
    std::vector<bench::Figure> figures;
    figures.push_back(keystrokes("64 hits and 1 (卦, 乾卦)", u"卦"_s, u"乾卦"_s, 2.5));
    figures.push_back(keystrokes("a name: 1 or 2 hits (小, 乾)", u"小"_s, u"乾"_s, 2.5));
    figures.push_back(keystrokes("other readings (qian, 第6卦)", u"qian"_s, u"第6卦"_s, 2.5));
    figures.push_back(keystrokes("64 and 1, with layout and paint", u"卦"_s, u"乾卦"_s, 0, true));
    figures.push_back(bench::sideBySide(
        "SQLite open, query, close", kRounds,
        [] {
            sqlite3* fresh = openShipped();
            g_rows = g_rows + walkAllNames(fresh);
            sqlite3_close(fresh);
        },
        query));
    std::printf("medians of %d interleaved rounds", kRounds);
    bench::printFigures("search keystroke beside the query of all 64 names alone:", "query",
                        figures);

    // A long paste, and a keystroke in it, beside one character typed.
    const QString oneCharacter[] = {u"小"_s, u"乾"_s};
    int typed = 0;
    const auto oneKeystroke = [&] {
        window.searchBox()->writeText(oneCharacter[typed ^= 1]);
        QCoreApplication::processEvents();
    };
    // Every kind of text the box takes: the scripts that need no shaping,
    // one that joins its letters, runs of both directions in turn, letters
    // outside the basic plane and a letter under a long run of marks.
    const auto filled = [](const QString& unit) {
        QString text;
        while (text.size() < 100'000)
            text += unit;
        text.truncate(100'000);
        return text;
    };
    const QString marks = u"a"_s + QString(99'999, QChar(0x0301));
    const std::pair<const char*, QString> kinds[] = {
        {"Chinese", filled(u"乾元亨利贞。初九，潜龙勿用。"_s)},
        {"Latin", QString(100'000, u'q')},
        {"Latin and Chinese in turn", filled(u"a乾"_s)},
        {"Arabic", filled(u"مرحبا بالعالم "_s)},
        {"Arabic and Latin in turn", filled(u"سa"_s)},
        {"emoji", filled(u"😀🀄"_s)},
        {"one letter under marks", marks},
    };
    ui::TextBox* box = window.searchBox();
    box->setFocus();
    std::vector<bench::Figure> pastes;
    for (const auto& [kind, text] : kinds) {
        // The paste, written by the program, and the same text with one more.
        const QString texts[] = {text, text + u'乾'};
        int i = 0;
        pastes.push_back(bench::sideBySide(
            std::string(kind) + ": pasted", 40,
            [&] {
                box->writeText(texts[i ^= 1]);
                QCoreApplication::processEvents();
            },
            oneKeystroke));
        // A key typed at its end, and the cursor sent home and back to the
        // end, as the keyboard does it, in the text pasted before each round.
        const auto pasted = [&] {
            box->writeText(text);
            QCoreApplication::processEvents();
        };
        const auto press = [box](Qt::Key key, const QString& keyText = {}) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, keyText);
            QApplication::sendEvent(box, &event);
            QCoreApplication::processEvents();
        };
        pastes.push_back(bench::sideBySide(
            std::string(kind) + ": a key typed", 40, [&] { press(Qt::Key_unknown, u"乾"_s); },
            oneKeystroke, 0, pasted));
        bool home = false;
        pastes.push_back(bench::sideBySide(
            std::string(kind) + ": Home, End", 40,
            [&] { press(home ? Qt::Key_Home : Qt::Key_End); }, oneKeystroke, 0,
            [&] {
                pasted();
                if (!(home = !home))
                    press(Qt::Key_Home);
            }));
    }
    std::printf("\nmedians of 40 interleaved rounds");
    bench::printFigures("100,000 characters in the search box beside one character typed, with "
                        "layout and paint:",
                        "one character", pastes, "ms");
    for (const bench::Figure& paste : pastes)
        std::printf("  %-48s %s one frame (16 ms)\n", paste.label.c_str(),
                    paste.lumora < 16'000 ? "within" : "past");
    sqlite3_close(db);
    return 0;
}

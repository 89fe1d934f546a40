// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the search box: runSearch on the shipped database, the
// database file checked (opened anew only when it changed) and the list
// refilled. Beside it, from the same run, the anchors: SQLite opening the file,
// running the search of all 64 names and closing it, and the query alone on
// an open connection. The texts alternate so every run really changes the
// list. Painting is left to the event loop and not counted.
#include "main_window/MainWindow.h"
#include "search/HexagramFinder.h"
#include "search/SearchSources.h"
#include "ui/TextBox.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* kDatabase = LUMORA_RUN_DIR "/六十四.db";
constexpr const char* kSearchSql =
    "SELECT 名称, 编码 FROM 卦象 WHERE instr(名称, ?1) > 0 ORDER BY id";

void runKeystrokes(benchmark::State& state, const QString& first, const QString& second)
{
    if (!std::filesystem::exists(kDatabase)) {
        state.SkipWithError("no shipped database");
        return;
    }
    const search::HexagramFinder finder(
        search::hexagramNames(database::loadHexagramLibrary(kDatabase)));
    database::HexagramDatabase database;
    main_window::MainWindow window(LUMORA_RUN_DIR, database, {});
    window.setHexagramFinder(&finder);
    window.show(); // a visible list does the work of a visible one
    QCoreApplication::processEvents();
    const QString texts[] = {first, second};
    int i = 0;
    for (auto _ : state) {
        window.searchBox()->writeText(texts[i]);
        i ^= 1;
    }
}

// A name typed: a list of one or two names.
void BM_RunSearchName(benchmark::State& state)
{
    runKeystrokes(state, u"小"_s, u"乾"_s);
}
BENCHMARK(BM_RunSearchName)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// The largest refill: 卦 alone lists all 64 hexagrams.
void BM_RunSearchAll(benchmark::State& state)
{
    runKeystrokes(state, u"卦"_s, u"乾卦"_s);
}
BENCHMARK(BM_RunSearchAll)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// Texts that no name contains, answered by their other readings: pinyin (two
// hexagrams), then a number written as an ordinal.
void BM_RunSearchReadings(benchmark::State& state)
{
    runKeystrokes(state, u"qian"_s, u"第6卦"_s);
}
BENCHMARK(BM_RunSearchReadings)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

int walkAllNames(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSearchSql, -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, "", 0, SQLITE_STATIC);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
        ++rows;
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

// Anchor: what opening per keystroke costs SQLite alone.
void BM_SqliteOpenQueryClose(benchmark::State& state)
{
    for (auto _ : state) {
        sqlite3* db = openShipped();
        benchmark::DoNotOptimize(walkAllNames(db));
        sqlite3_close(db);
    }
}
BENCHMARK(BM_SqliteOpenQueryClose)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// Anchor: the search of all 64 names on an open connection.
void BM_SqliteQueryAlone(benchmark::State& state)
{
    sqlite3* db = openShipped();
    for (auto _ : state)
        benchmark::DoNotOptimize(walkAllNames(db));
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteQueryAlone)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace

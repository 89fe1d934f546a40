// One keystroke in the search box: runSearch with the database opened anew and
// the list refilled, on the shipped database. Target: median under 0.2 ms.
// The texts alternate so every run really changes the list. Painting is left
// to the event loop and not counted.
#include "main_window/MainWindow.h"
#include "ui/TextBox.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

void runKeystrokes(benchmark::State& state, const QString& first, const QString& second)
{
    if (!std::filesystem::exists(LUMORA_RUN_DIR "/六十四.db")) {
        state.SkipWithError("no shipped database");
        return;
    }
    database::HexagramDatabase database;
    main_window::MainWindow window(LUMORA_RUN_DIR, database, {});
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

} // namespace

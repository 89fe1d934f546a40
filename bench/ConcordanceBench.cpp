// One keystroke in "经文检索": the query run over every text and the hit list's
// model filled, for the most frequent single characters (吉, 无: hundreds of
// hits each). Beside it, from the same run, the limit: a plain scan of every
// passage's text in memory for the same character. Painting is left to the
// event loop and not counted.
#include "concordance_window/ConcordanceWindow.h"
#include "concordance_window/HitListModel.h"
#include "search/SearchSources.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* kDatabase = LUMORA_RUN_DIR "/六十四.db";

const database::HexagramLibrary& shipped()
{
    static const database::HexagramLibrary library = database::loadHexagramLibrary(kDatabase);
    return library;
}

void BM_ConcordanceKeystroke(benchmark::State& state, const QString& query)
{
    if (!std::filesystem::exists(kDatabase)) {
        state.SkipWithError("no shipped database");
        return;
    }
    const search::Concordance concordance(search::concordanceTexts(shipped()));
    concordance_window::ConcordanceWindow window(concordance);
    window.show();
    QCoreApplication::processEvents();
    // The field is emptied between runs, untimed, so that every run fills the
    // list anew.
    for (auto _ : state) {
        window.queryBox()->clear();
        const auto start = std::chrono::steady_clock::now();
        window.queryBox()->setText(query);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["hits"] = window.hits().rowCount();
}
BENCHMARK_CAPTURE(BM_ConcordanceKeystroke, ji, u"吉"_s)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_ConcordanceKeystroke, wu, u"无"_s)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// The limit: every occurrence of the character in every passage, found with
// std::string::find in the texts as they are held in memory.
void BM_PlainScan(benchmark::State& state, const std::string& query)
{
    for (auto _ : state) {
        int found = 0;
        for (const database::Passage& p : shipped().passages) {
            for (std::size_t at = p.simplified.find(query); at != std::string::npos;
                 at = p.simplified.find(query, at + query.size()))
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK_CAPTURE(BM_PlainScan, ji, std::string("吉"))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_PlainScan, wu, std::string("无"))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace

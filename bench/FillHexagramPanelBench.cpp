// SPDX-License-Identifier: GPL-3.0-or-later
// One fillHexagramPanel on an open window, on the shipped database: target
// under 1 ms. Painting the window afterwards is the event loop's and not
// counted.
#include "database/HexagramDatabase.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"

#include <benchmark/benchmark.h>

using namespace lumora;
using namespace lumora::hexagram_windows;
using namespace Qt::Literals::StringLiterals;

namespace {

void BM_FillHexagramPanel(benchmark::State& state)
{
    database::HexagramDatabase database;
    if (!database.open(LUMORA_RUN_DIR "/六十四.db")) {
        state.SkipWithError("no shipped database");
        return;
    }
    HexagramSession session;
    HexagramWindowController controller(session, database);
    // Alternating codes, so every field really changes.
    const char* codes[] = {"100010", "010001"};
    controller.fillHexagramPanel(WindowKind::Primary, codes[1], u"本卦："_s);
    int i = 0;
    for (auto _ : state) {
        controller.fillHexagramPanel(WindowKind::Primary, codes[i], u"本卦："_s);
        i ^= 1;
    }
}
BENCHMARK(BM_FillHexagramPanel)->Unit(benchmark::kMicrosecond);

} // namespace

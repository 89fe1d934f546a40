// SPDX-License-Identifier: GPL-3.0-or-later
// A cast beside the main window's 确定, from the same run: 确定 fills the
// primary window; a cast by hand shows the reading in the cast window, saves
// it to the journal, fills the primary window with its moving lines checked
// and the changed window. Goal: nothing a person notices beside 确定.
#include "app/wiring/AppContext.h"
#include "app/wiring/CastingWiring.h"
#include "cast_window/CastWindow.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/ListBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

// The program as main() composes it, with a journal of its own.
struct Program
{
    Program()
    {
        const fs::path data = fs::path(LUMORA_BENCH_TMP) / "tmp-cast_path_bench";
        fs::remove_all(data);
        fs::create_directories(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        settings = std::make_unique<settings::UserSettings>(
            QString::fromStdString((data / "Lumora.ini").string()));
        mainWindow = std::make_unique<main_window::MainWindow>(LUMORA_RUN_DIR, database);
        mainWindow->create();
        mainWindow->runFirstSearch(); // as start-up does once the window is painted
        controller =
            std::make_unique<hexagram_windows::HexagramWindowController>(session, database);
        context = std::make_unique<app::AppContext>(app::AppContext{
            LUMORA_RUN_DIR, database, *controller, *mainWindow, *settings, library});
        feature = app::wireCasting(*context);
        mainWindow->show();
    }

    hexagram_windows::HexagramSession session;
    database::HexagramDatabase database;
    const database::HexagramLibrary library =
        database::loadHexagramLibrary(fs::path(LUMORA_RUN_DIR) / "六十四.db");
    std::unique_ptr<settings::UserSettings> settings;
    std::unique_ptr<main_window::MainWindow> mainWindow;
    std::unique_ptr<hexagram_windows::HexagramWindowController> controller;
    std::unique_ptr<app::AppContext> context;
    std::unique_ptr<app::CastingFeature> feature;
};

Program& program()
{
    static Program made;
    return made;
}

// 确定 with the windows open, alternating two hexagrams; the paint that follows.
void BM_OkOpensThePrimary(benchmark::State& state)
{
    Program& p = program();
    const model::HexagramCode codes[] = {"100010", "010001"};
    std::size_t i = 0;
    for (auto _ : state) {
        p.context->openAsPrimary(codes[i++ % 2]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OkOpensThePrimary)->Unit(benchmark::kMillisecond);

// A cast by hand with moving lines, alternating two readings; the paint that follows.
void BM_CastOpensThePrimaryAndTheChanged(benchmark::State& state)
{
    Program& p = program();
    cast_window::CastWindow& window = p.feature->openCastWindow();
    const casting::CastRequest readings[] = {casting::checkCastRequest("hand:789968").value(),
                                             casting::checkCastRequest("hand:978786").value()};
    std::size_t i = 0;
    for (auto _ : state) {
        window.cast(readings[i++ % 2], u"问"_s);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CastOpensThePrimaryAndTheChanged)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The study view of one hexagram built and painted (also with both
// commentaries), a book of the wings with Legge's English, and a link
// followed (goal: under 30 ms each), on the shipped database, beside two anchors from
// the same run: one designed hexagram window filled and painted, and a
// QTextBrowser painting the same page as plain text.
//   build/bench/study_view_bench [--benchmark_filter=…]
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "settings/UserSettings.h"
#include "study_window/StudyBrowser.h"
#include "study_window/StudyWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

#include <memory>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

const char* kShipped = LUMORA_RUN_DIR "/六十四.db";

// 乾 is the longest page (文言), 屯 an ordinary one.
const char* kCodes[] = {"111111", "100010"};

struct Study
{
    Study(bool english, bool traditional)
    {
        database.open(kShipped);
        settings.setEnglishShown(english);
        settings.setTraditionalScript(traditional);
        window = std::make_unique<study_window::StudyWindow>(library, database, settings);
        window->show();
    }

    QTemporaryDir dir;
    database::HexagramDatabase database;
    database::HexagramLibrary library = database::loadHexagramLibrary(kShipped);
    settings::UserSettings settings{dir.filePath(u"Lumora.ini"_s)};
    std::unique_ptr<study_window::StudyWindow> window;
};

// Arguments: the hexagram (0 乾, 1 屯), English shown, traditional script.
void BM_StudyViewShown(benchmark::State& state)
{
    Study study(state.range(1) != 0, state.range(2) != 0);
    const char* code = kCodes[state.range(0)];
    for (auto _ : state) {
        // Shown anew each time, after another hexagram: built, then painted.
        state.PauseTiming();
        study.window->showHexagram(kCodes[1 - state.range(0)]);
        study.window->repaint();
        state.ResumeTiming();
        study.window->showHexagram(code);
        study.window->repaint();
    }
}
BENCHMARK(BM_StudyViewShown)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"hexagram", "english", "traditional"})
    ->Unit(benchmark::kMillisecond);

// The first study of the run: the window made, 乾 shown with English, painted.
void BM_StudyViewOpened(benchmark::State& state)
{
    Study study(true, false);
    for (auto _ : state) {
        auto window = std::make_unique<study_window::StudyWindow>(study.library, study.database,
                                                                  study.settings);
        window->show();
        window->showHexagram("111111");
        window->repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StudyViewOpened)->Unit(benchmark::kMillisecond);

// A link of the page followed (乾's 错, then 坤's 错 back), English shown.
void BM_StudyViewFollowLink(benchmark::State& state)
{
    Study study(true, false);
    study.window->showHexagram("111111");
    study.window->repaint();
    const QUrl links[] = {QUrl(u"study:000000"_s), QUrl(u"study:111111"_s)};
    int i = 0;
    for (auto _ : state) {
        emit study.window->page()->anchorClicked(links[i]);
        study.window->repaint();
        i ^= 1;
    }
}
BENCHMARK(BM_StudyViewFollowLink)->Unit(benchmark::kMillisecond);

// 乾 with 王弼注 and 本义 under its passages, and the longest book, 系辞上传,
// with Legge's English: each shown anew after the other, built and painted.
// Argument: 0 the hexagram, 1 the book.
void BM_StudyViewClassics(benchmark::State& state)
{
    Study study(state.range(0) != 0, false);
    study.settings.setWangBiNotesShown(true);
    study.settings.setZhuXiNotesShown(true);
    auto show = [&](bool book) {
        if (book)
            study.window->showBook(1);
        else
            study.window->showHexagram("111111");
        study.window->repaint();
    };
    for (auto _ : state) {
        state.PauseTiming();
        show(state.range(0) == 0);
        state.ResumeTiming();
        show(state.range(0) != 0);
    }
}
BENCHMARK(BM_StudyViewClassics)->Arg(0)->Arg(1)->ArgName("book")->Unit(benchmark::kMillisecond);

// Anchor: one designed hexagram window filled and painted.
void BM_AnchorFillHexagramWindow(benchmark::State& state)
{
    database::HexagramDatabase database;
    database.open(kShipped);
    hexagram_windows::HexagramSession session;
    hexagram_windows::HexagramWindowController controller(session, database);
    using hexagram_windows::WindowKind;
    int i = 0;
    for (auto _ : state) {
        controller.fillHexagramPanel(WindowKind::Primary, kCodes[i], u"本卦："_s);
        controller.window(WindowKind::Primary)->repaint();
        i ^= 1;
    }
}
BENCHMARK(BM_AnchorFillHexagramWindow)->Unit(benchmark::kMillisecond);

// Anchor: the same page's text (乾, English shown) as plain text in a
// browser of the same size, set and painted.
void BM_AnchorPlainTextPage(benchmark::State& state)
{
    Study study(true, false);
    study.window->showHexagram("111111");
    const QString text = study.window->page()->toPlainText();
    QTextBrowser browser;
    browser.resize(study.window->page()->size());
    browser.setFont(study.window->page()->document()->defaultFont());
    browser.show();
    for (auto _ : state) {
        browser.setPlainText(text);
        browser.repaint();
    }
}
BENCHMARK(BM_AnchorPlainTextPage)->Unit(benchmark::kMillisecond);

} // namespace

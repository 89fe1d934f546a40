// SPDX-License-Identifier: GPL-3.0-or-later
// The memory that opening and closing hexagram windows keeps: 600 windows
// opened (the six kinds in turn, each filled with another hexagram, shown,
// painted) and closed, and the growth of the resident size per window opened;
// beside it, from the same run, the same number of plain Qt windows with the
// same controls (labels, a tab control of seven text boxes, check boxes and
// buttons) and no palette of their own. Goal: at most 1 KiB per window opened.
// Both use Lumora's own Song face, as Lumora does. Blocks of Lumora's windows
// and the plain ones alternate; every hexagram is shown once first, and as
// many plain windows opened, so that the glyphs drawn for the first time and
// first allocations are not counted. Three runs; the figures are medians.
#include "database/HexagramDatabase.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/WindowKind.h"
#include "ui/DesignFont.h"

#include "QuietPlatform.h"
#include "SideBySide.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace lumora;
using namespace lumora::hexagram_windows;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* kDatabase = LUMORA_RUN_DIR "/六十四.db";
constexpr int kRuns = 3;
constexpr int kBlocks = 5;
constexpr int kOpensPerBlock = 120; // 600 of each in a run

double residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}

// Closed windows are deleted later: the deletions run here.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string codeNumbered(int n)
{
    std::string code(6, '0');
    for (int line = 0; line < 6; ++line)
        code[std::size_t(line)] = ((n >> line) & 1) ? '1' : '0';
    return code;
}

// Six windows of Lumora: one of each kind, filled, shown and painted, then
// all closed.
void openLumoraWindows(HexagramWindowController& controller, int& next)
{
    for (WindowKind kind : kAllWindowKinds) {
        controller.fillHexagramPanel(kind, model::HexagramCode(codeNumbered(next++ % 64)),
                                     u"本卦："_s);
        QApplication::processEvents();
    }
    for (WindowKind kind : kAllWindowKinds) {
        if (HexagramWindow* open = controller.window(kind))
            open->close();
    }
    settle();
}

// The same controls in a plain window, without palettes of their own.
std::unique_ptr<QWidget> plainWindow(int n)
{
    auto window = std::make_unique<QWidget>();
    window->resize(368, 334);
    for (int i = 0; i < 10; ++i)
        (new QLabel(u"标签"_s, window.get()))->setGeometry(51, 12 + 15 * i, 30, 16);
    for (int i = 0; i < 6; ++i) {
        (new QLabel(window.get()))->setGeometry(127, 16 + 16 * i, 60, 10);
        auto* box = new QCheckBox(window.get());
        box->setGeometry(192, 13 + 16 * i, 16, 16);
        box->hide();
    }
    for (int i = 0; i < 3; ++i)
        (new QPushButton(u"综卦"_s, window.get()))->setGeometry(232, 16 + 32 * i, 50, 24);
    auto* tabs = new QTabWidget(window.get());
    tabs->setGeometry(6, 125, 352, 200);
    for (int i = 0; i < 7; ++i) {
        auto* page = new QWidget;
        auto* box = new QPlainTextEdit(page);
        box->setGeometry(11, 32, 332, 160);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setPlainText(QString::number(n % 64) + u"爻辞：潜龙勿用。"_s);
        tabs->addTab(page, i == 0 ? u"卦辞"_s : QString());
    }
    return window;
}

void openPlainWindows(int& next)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 6; ++i) {
        windows.push_back(plainWindow(next++));
        windows.back()->show();
        QApplication::processEvents();
    }
    windows.clear();
    settle();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::quietPlatformNotices();
    // The heap is never given back to the system during the run, so that the
    // resident size grows only when the windows need more and does not jump
    // down when the allocator trims.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    database::HexagramDatabase database;
    if (!std::filesystem::exists(kDatabase) || !database.open(kDatabase)) {
        std::fprintf(stderr, "no shipped database at %s\n", kDatabase);
        return 1;
    }
    if (!ui::loadDesignFonts(std::filesystem::path(LUMORA_RUN_DIR) / "fonts"))
        std::fprintf(stderr, "Lumora's Song face did not load: the system's fonts serve\n");
    HexagramSession session;
    HexagramWindowController controller(session, database);
    int lumoraNext = 0;
    int plainNext = 0;
    for (int i = 0; i < 11; ++i) { // 66 windows: every hexagram
        openLumoraWindows(controller, lumoraNext);
        openPlainWindows(plainNext);
    }
    std::vector<double> lumora, plain;
    for (int run = 0; run < kRuns; ++run) {
        double lumoraGrowth = 0;
        double plainGrowth = 0;
        for (int block = 0; block < kBlocks; ++block) {
            double before = residentKiB();
            for (int i = 0; i < kOpensPerBlock / 6; ++i)
                openLumoraWindows(controller, lumoraNext);
            lumoraGrowth += residentKiB() - before;
            before = residentKiB();
            for (int i = 0; i < kOpensPerBlock / 6; ++i)
                openPlainWindows(plainNext);
            plainGrowth += residentKiB() - before;
        }
        lumora.push_back(lumoraGrowth / (kBlocks * kOpensPerBlock));
        plain.push_back(plainGrowth / (kBlocks * kOpensPerBlock));
        std::printf("run %d: Lumora %+.2f KiB, plain %+.2f KiB per window\n", run + 1,
                    lumora.back(), plain.back());
    }
    const double ours = bench::median(lumora);
    const double theirs = bench::median(plain);
    std::printf("resident size kept per window opened and closed, %d windows each per run, in "
                "%d alternating blocks (medians of %d runs):\n"
                "  %-34s %+8.2f KiB\n  %-34s %+8.2f KiB\n  difference %.2f KiB (goal: Lumora at "
                "most 1 KiB: %s)\n",
                kBlocks * kOpensPerBlock, kBlocks, kRuns, "Lumora's hexagram windows", ours,
                "plain Qt windows, same controls", theirs, ours - theirs,
                ours <= 1.0 ? "met" : "missed");
    return 0;
}

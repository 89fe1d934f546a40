// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in "经文检索", beside a plain std::string::find of the same
// character over the same texts, measured in interleaved rounds of one run.
//
// - The window with the boxes of the 经 alone: the query typed into its field
//   with the passages of 经文 in scope (the concordance holding every text),
//   its hit list filled; beside it, find() over the passages of 经文. Goal:
//   the worst query at most 1.2 × its scan.
// - The window as it ships, every text in scope (经, the other wings, 王弼注
//   and 本义): the query typed into its field, its hit list filled; beside it,
//   find() over all those texts. Goal: the worst query under 2 ms.
//
// The queries are the most frequent characters (吉 and 无 in the 经, 之 and 也
// in all texts) and two terms of them. Painting is left to the event loop and
// not counted; the field is emptied between runs, untimed.
#include "concordance_window/ConcordanceWindow.h"
#include "concordance_window/HitListModel.h"
#include "search/SearchSources.h"
#include "search/TextKinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace lumora;

namespace {

constexpr const char* kDatabase = LUMORA_RUN_DIR "/六十四.db";
constexpr int kRounds = 400;

double microseconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Every occurrence of the query's first term in every text, as find() gives it.
int plainScan(const std::vector<const std::string*>& texts, const std::string& query)
{
    const std::string term = query.substr(0, query.find(' '));
    int found = 0;
    for (const std::string* text : texts) {
        for (std::size_t at = text->find(term); at != std::string::npos;
             at = text->find(term, at + term.size()))
            ++found;
    }
    return found;
}

struct Figure
{
    std::string label;
    double lumora = 0, anchor = 0;
    int hits = 0;
};

// The keystroke and the scan, one after the other in every round.
Figure measure(const std::string& label, const std::function<int()>& keystroke,
               const std::function<void()>& reset, const std::vector<const std::string*>& texts,
               const std::string& query)
{
    std::vector<double> ours, theirs;
    int hits = 0, found = 0;
    for (int round = 0; round < kRounds; ++round) {
        reset();
        ours.push_back(microseconds([&] { hits = keystroke(); }));
        theirs.push_back(microseconds([&] { found += plainScan(texts, query); }));
    }
    if (found < 0)
        std::puts(""); // keeps the scan's result alive
    return {label, median(ours), median(theirs), hits};
}

void print(const char* title, const std::vector<Figure>& figures, const char* goal)
{
    std::printf("\n%s\n  %-22s %10s %12s %7s %6s\n", title, "query", "Lumora µs", "find() µs",
                "ratio", "hits");
    const Figure* slowest = &figures.front();
    const Figure* highest = &figures.front();
    for (const Figure& f : figures) {
        std::printf("  %-22s %10.1f %12.1f %7.2f %6d\n", f.label.c_str(), f.lumora, f.anchor,
                    f.lumora / f.anchor, f.hits);
        if (f.lumora > slowest->lumora)
            slowest = &f;
        if (f.lumora / f.anchor > highest->lumora / highest->anchor)
            highest = &f;
    }
    std::printf("  slowest keystroke: %s, %.1f µs (%.2f × its scan); highest ratio: %s, %.2f "
                "× (%s)\n",
                slowest->label.c_str(), slowest->lumora, slowest->lumora / slowest->anchor,
                highest->label.c_str(), highest->lumora / highest->anchor, goal);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!std::filesystem::exists(kDatabase)) {
        std::fprintf(stderr, "no shipped database at %s\n", kDatabase);
        return 1;
    }
    const database::HexagramLibrary library = database::loadHexagramLibrary(kDatabase);
    double built = 0;
    std::vector<search::ConcordanceText> texts;
    built += microseconds([&] { texts = search::concordanceTexts(library); });
    std::vector<const std::string*> classic, every;
    for (const database::Passage& p : library.passages)
        classic.push_back(&p.simplified);
    for (const search::ConcordanceText& t : texts)
        every.push_back(&t.simplified);
    std::unique_ptr<search::Concordance> concordance;
    built += microseconds([&] { concordance = std::make_unique<search::Concordance>(texts); });
    std::printf("concordance of %zu texts (%zu of 经文) made in %.1f ms, the classic texts read "
                "with it\n",
                texts.size(), classic.size(), built / 1000);

    // Types each query into the window's field; its hit list is filled.
    concordance_window::ConcordanceWindow window(*concordance);
    window.show();
    QCoreApplication::processEvents();
    auto typed = [&](const std::vector<const char*>& queries,
                     const std::vector<const std::string*>& scanned) {
        std::vector<Figure> figures;
        for (const char* query : queries) {
            const QString text = QString::fromUtf8(query);
            figures.push_back(measure(
                query,
                [&] {
                    window.queryBox()->setText(text);
                    return window.hits().rowCount();
                },
                [&] { window.queryBox()->clear(); }, scanned, query));
        }
        return figures;
    };

    // The boxes of the 经 alone.
    window.scopeBox(int(search::TextKind::XiciUpper))->setChecked(false);
    window.scopeBox(int(search::TextKind::WangBiNote))->setChecked(false);
    const std::vector<Figure> classicOnly = typed({"吉", "无", "吉 无"}, classic);
    // As it ships: every box checked.
    window.scopeBox(int(search::TextKind::XiciUpper))->setChecked(true);
    window.scopeBox(int(search::TextKind::WangBiNote))->setChecked(true);
    const std::vector<Figure> shipped = typed({"吉", "无", "之", "也", "之 也"}, every);

    std::printf("\nmedians of %d interleaved rounds; find() scans the first term", kRounds);
    print("经文检索 with the boxes of the 经 alone:", classicOnly, "goal ≤ 1.2 ×");
    print("经文检索 as it ships, every text in scope (经, 系辞 … 杂卦, 王弼注, 本义):", shipped,
          "goal under 2000 µs");
    return 0;
}

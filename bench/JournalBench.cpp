// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window on a journal of 10,000 readings, each beside its anchor
// from the same run: opening (goal < 100 ms) beside SQLite reading every row,
// one keystroke of the filter (goal < 10 ms) beside comparing the texts alone,
// the Markdown export (goal < 1 s) beside writing the same bytes.
#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalLines.h"
#include "journal/MarkdownExport.h"
#include "journal_window/JournalListModel.h"
#include "journal_window/JournalWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

constexpr int kReadings = 10'000;

const char* kQuestions[] = {"问事业前程", "问婚姻", "出行是否顺利", "问财运",
                            "此事可成否", "问健康", "搬家吉凶",     "问考试"};

journal::EntryNames names()
{
    journal::EntryNames made;
    made.hexagram = [](const model::HexagramCode& code) {
        return journal::HexagramLabel{"卦" + code.text().substr(0, 2), 1 + code.isYang(1)};
    };
    return made;
}

// The journal file of 10,000 readings, made once per run.
const fs::path& journalFile()
{
    static const fs::path file = [] {
        const fs::path dir = fs::path(LUMORA_BENCH_TMP) / "tmp-journal_bench";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<journal::JournalEntry> entries;
        for (int i = 0; i < kReadings; ++i) {
            journal::JournalEntry entry;
            char uid[33];
            std::snprintf(uid, sizeof uid, "%032x", i);
            entry.uid = uid;
            entry.castAtMs = 1'700'000'000'000 + std::int64_t(i) * 3'600'000;
            entry.castAt = "2024-02-10T12:00:00+08:00";
            entry.timeZone = "Asia/Shanghai";
            // Read at the moment of the cast: every export draws its chart.
            entry.momentMs = entry.castAtMs;
            entry.momentZone = entry.timeZone;
            entry.question = std::string(kQuestions[i % 8]) + " 第" + std::to_string(i) + "次";
            entry.method = "coins";
            for (int line = 0; line < 6; ++line) {
                const int heads = (i >> line) % 4;
                entry.lines[std::size_t(line)].value = 6 + heads;
                for (int coin = 0; coin < 3; ++coin)
                    entry.lines[std::size_t(line)].tosses.push_back(coin < heads ? 3 : 2);
            }
            entry.primaryCode = model::primaryCodeOf(entry.lines);
            entry.changedCode = model::changedCodeOf(entry.lines);
            entry.notes = i % 3 == 0 ? "后来应验，事业有成" : "";
            entries.push_back(std::move(entry));
        }
        journal::Journal journal(dir / "journal.db");
        if (const auto imported = journal.importEntries(entries); !imported) {
            std::fprintf(stderr, "journal_bench: %s\n", imported.error().c_str());
            std::exit(1);
        }
        return dir / "journal.db";
    }();
    return file;
}

journal_window::JournalWindowServices services(journal::Journal& journal)
{
    return {journal, names(),
            [](const journal::JournalEntry& entry) { return entry.primaryCode.text(); }};
}

void BM_JournalWindowOpens(benchmark::State& state)
{
    const fs::path& file = journalFile();
    for (auto _ : state) {
        journal::Journal journal(file);
        journal_window::JournalWindow window(services(journal));
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.listModel()->rowCount());
    }
}
BENCHMARK(BM_JournalWindowOpens)->Unit(benchmark::kMillisecond);

// Anchor: SQLite alone opening the file and reading every row's texts.
void BM_Anchor_SqliteReadsEveryRow(benchmark::State& state)
{
    const fs::path& file = journalFile();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM reading ORDER BY cast_at_ms DESC", -1, &stmt,
                           nullptr);
        std::vector<std::string> texts;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
                const auto* text = sqlite3_column_text(stmt, column);
                texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        benchmark::DoNotOptimize(texts.size());
    }
}
BENCHMARK(BM_Anchor_SqliteReadsEveryRow)->Unit(benchmark::kMillisecond);

// One keystroke: the filter grows by a character or is taken back, and the
// view is repainted.
void BM_FilterKeystroke(benchmark::State& state)
{
    journal::Journal journal(journalFile());
    journal_window::JournalWindow window(services(journal));
    window.show();
    QApplication::processEvents();
    const QString typed[] = {u"问"_s, u"问事"_s, u"问事业"_s, u"问事"_s, u"应验"_s, QString()};
    std::size_t i = 0;
    for (auto _ : state) {
        window.filterEdit()->setText(typed[i++ % std::size(typed)]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// Anchor: the comparison alone, over the same 10,000 folded texts.
void BM_Anchor_CompareTextsAlone(benchmark::State& state)
{
    journal::Journal journal(journalFile());
    std::vector<QString> texts;
    for (const journal::JournalEntry& entry : journal.entries())
        texts.push_back(QString::fromStdString(entry.question + "\n" + entry.notes).toCaseFolded());
    const QString typed[] = {u"问"_s, u"问事"_s, u"问事业"_s, u"问事"_s, u"应验"_s};
    std::size_t i = 0;
    for (auto _ : state) {
        const QString& filter = typed[i++ % std::size(typed)];
        int matches = 0;
        for (const QString& text : texts)
            matches += text.contains(filter);
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(BM_Anchor_CompareTextsAlone)->Unit(benchmark::kMillisecond);

void BM_ExportMarkdown(benchmark::State& state)
{
    journal::Journal journal(journalFile());
    const fs::path out = journalFile().parent_path() / "export.md";
    for (auto _ : state) {
        const auto entries = journal.entries();
        if (const auto written =
                journal::writeExport(out, *journal::exportFormatOf(out), entries, names());
            !written) {
            state.SkipWithError(written.error().c_str());
            return;
        }
    }
    state.counters["bytes"] = double(fs::file_size(out));
}
BENCHMARK(BM_ExportMarkdown)->Unit(benchmark::kMillisecond);

// Anchor: writing the export's bytes to a file, nothing else.
void BM_Anchor_WriteTheSameBytes(benchmark::State& state)
{
    journal::Journal journal(journalFile());
    const std::string markdown = journal::journalToMarkdown(journal.entries(), names());
    const fs::path out = journalFile().parent_path() / "bytes.md";
    for (auto _ : state) {
        std::ofstream(out, std::ios::binary | std::ios::trunc)
            .write(markdown.data(), std::streamsize(markdown.size()));
    }
    state.counters["bytes"] = double(markdown.size());
}
BENCHMARK(BM_Anchor_WriteTheSameBytes)->Unit(benchmark::kMillisecond);

} // namespace

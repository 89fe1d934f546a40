// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window on a journal of 10,000 readings, each beside its anchor
// from the same run: opening (goal < 100 ms) beside SQLite reading every row,
// one keystroke of the filter (goal < 10 ms) beside comparing the texts alone,
// the Markdown export (goal < 1 s) beside writing the same bytes. And the
// memory of Lumora's own --export-journal and --import-journal on a journal of
// 100,000 readings (peak resident size of the process) beside Lumora doing
// nothing but --version and the size of the file.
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
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

constexpr int kReadings = 10'000;
constexpr int kManyReadings = 100'000;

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

// A journal file of count readings at file.
void makeJournal(const fs::path& file, int count)
{
    fs::create_directories(file.parent_path());
    {
        std::vector<journal::JournalEntry> entries;
        for (int i = 0; i < count; ++i) {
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
        journal::Journal journal(file);
        if (const auto imported = journal.importEntries(entries); !imported) {
            std::fprintf(stderr, "journal_bench: %s\n", imported.error().c_str());
            std::exit(1);
        }
    }
}

fs::path benchDir()
{
    return fs::path(LUMORA_BENCH_TMP) / "tmp-journal_bench";
}

// The journal file of 10,000 readings, made once per run.
const fs::path& journalFile()
{
    static const fs::path file = [] {
        fs::remove_all(benchDir());
        makeJournal(benchDir() / "journal.db", kReadings);
        return benchDir() / "journal.db";
    }();
    return file;
}

// The data folder of a journal of 100,000 readings (as XDG_DATA_HOME) and its
// JSON export by Lumora itself, made once per run.
struct ManyReadings
{
    fs::path dataHome;
    fs::path exported;
};

struct Run
{
    int status = -1;
    double peakMiB = 0;
    double seconds = 0;
};

// Runs Lumora with arguments and XDG_DATA_HOME under GNU time: its exit
// status, its peak resident size and its time. The peak comes from time, whose
// own small process is the one Lumora is forked from: a child spawned by this
// process directly would count this process's pages as its own peak.
Run runLumora(const std::vector<std::string>& arguments, const fs::path& dataHome)
{
    const fs::path report = benchDir() / "time-report";
    std::vector<std::string> words = {
        "/usr/bin/time", "-f", "%x %M %e", "-o", report.string(), LUMORA_RUN_DIR "/Lumora"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {"XDG_DATA_HOME=" + dataHome.string()};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("XDG_DATA_HOME="))
            variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        return run;
    // A failed command's report begins with a line of its own: the figures
    // are on the last line.
    std::ifstream in(report);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        last = line;
    std::istringstream figures(last);
    double kib = 0;
    figures >> run.status >> kib >> run.seconds;
    run.peakMiB = kib / 1024.0;
    return run;
}

const ManyReadings& manyReadings()
{
    static const ManyReadings made = [] {
        const fs::path dir = benchDir() / "many";
        fs::remove_all(dir);
        ManyReadings many{dir / "data", dir / "export.json"};
        makeJournal(many.dataHome / "Lumora" / "journal.db", kManyReadings);
        if (runLumora({"--export-journal", many.exported.string()}, many.dataHome).status != 0) {
            std::fprintf(stderr, "journal_bench: Lumora could not export the journal\n");
            std::exit(1);
        }
        return many;
    }();
    return made;
}

void reportRun(benchmark::State& state, const Run& run)
{
    state.SetIterationTime(run.seconds);
    state.counters["peak_MiB"] = run.peakMiB;
    state.counters["file_MiB"] = double(fs::file_size(manyReadings().exported)) / (1024.0 * 1024);
    if (run.status != 0)
        state.SkipWithError("Lumora failed");
}

// Lumora --export-journal of 100,000 readings.
void BM_ExportPeakMemory100k(benchmark::State& state)
{
    const ManyReadings& many = manyReadings();
    const fs::path out = many.exported.parent_path() / "again.json";
    for (auto _ : state)
        reportRun(state, runLumora({"--export-journal", out.string()}, many.dataHome));
}
BENCHMARK(BM_ExportPeakMemory100k)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Lumora --import-journal of that export into an empty journal.
void BM_ImportPeakMemory100k(benchmark::State& state)
{
    const ManyReadings& many = manyReadings();
    const fs::path empty = many.exported.parent_path() / "empty";
    for (auto _ : state) {
        fs::remove_all(empty);
        reportRun(state, runLumora({"--import-journal", many.exported.string()}, empty));
    }
}
BENCHMARK(BM_ImportPeakMemory100k)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Anchor: Lumora answering --version, the least it takes.
void BM_Anchor_LumoraVersionPeakMemory(benchmark::State& state)
{
    const ManyReadings& many = manyReadings();
    for (auto _ : state)
        reportRun(state, runLumora({"--version"}, many.dataHome));
}
BENCHMARK(BM_Anchor_LumoraVersionPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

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

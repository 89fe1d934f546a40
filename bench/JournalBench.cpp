// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window on journals of 10,000 and 100,000 readings, each beside
// its anchor in interleaved rounds of the same run, with the ratio:
// - opening: the journal read, the window made, shown and painted, beside
//   SQLite opening the file and reading every row's texts (goal ≤ 2 ×);
// - one keystroke of the filter and its repaint, beside comparing the texts
//   alone (goal < 10 ms);
// - the Markdown export beside writing the same bytes (goal < 1 s).
// Closing the window and the anchor's freeing of its rows are left out. And
// the memory of Lumora's own --export-journal and --import-journal on a
// journal of 100,000 readings (peak resident size of the process) beside
// Lumora doing nothing but --version and the size of the file.
#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalLines.h"
#include "journal/MarkdownExport.h"
#include "journal_window/JournalListModel.h"
#include "journal_window/JournalWindow.h"
#include "settings/UserSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <sqlite3.h>

#include "QuietPlatform.h"
#include "SideBySide.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

// A journal file of that many readings, made anew.
fs::path journalFile(int readings)
{
    const fs::path dir = fs::path(LUMORA_BENCH_TMP) / "tmp-journal_bench";
    const fs::path file = dir / ("journal-" + std::to_string(readings) + ".db");
    fs::create_directories(dir);
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(file.string() + suffix);
    {
        std::vector<journal::JournalEntry> entries;
        for (int i = 0; i < readings; ++i) {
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
    const fs::path report = fs::path(LUMORA_BENCH_TMP) / "tmp-journal_bench" / "time-report";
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
        const fs::path dir = fs::path(LUMORA_BENCH_TMP) / "tmp-journal_bench" / "many";
        fs::remove_all(dir);
        ManyReadings many{dir / "data", dir / "export.json"};
        fs::create_directories(many.dataHome / "Lumora");
        fs::rename(journalFile(100'000), many.dataHome / "Lumora" / "journal.db");
        if (runLumora({"--export-journal", many.exported.string()}, many.dataHome).status != 0) {
            std::fprintf(stderr, "journal_bench: Lumora could not export the journal\n");
            std::exit(1);
        }
        return many;
    }();
    return made;
}

journal_window::JournalWindowServices services(journal::Journal& journal)
{
    static settings::UserSettings settings(
        QString::fromStdString((fs::path(LUMORA_BENCH_TMP) / "journal_bench.ini").string()));
    return {journal,
            names(),
            [](const journal::JournalEntry& entry) { return entry.primaryCode.text(); },
            settings,
            "Asia/Shanghai",
            [] { return std::int64_t{1'700'000'000'000}; }};
}

// The anchor of opening: SQLite alone opening the file and reading every
// row's texts, newest first.
std::vector<std::string> sqliteReadsEveryRow(const fs::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM reading ORDER BY cast_at_ms DESC", -1, &stmt, nullptr);
    std::vector<std::string> texts;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
            const auto* text = sqlite3_column_text(stmt, column);
            texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return texts;
}

struct OpenWindow
{
    std::unique_ptr<journal::Journal> journal;
    std::unique_ptr<journal_window::JournalWindow> window;
};

bench::Figure opening(int readings, int rounds)
{
    const fs::path file = journalFile(readings);
    OpenWindow open;
    std::vector<std::string> read;
    return bench::sideBySide(
        std::to_string(readings) + " readings: open", rounds,
        [&] {
            open.journal = std::make_unique<journal::Journal>(file);
            open.window = std::make_unique<journal_window::JournalWindow>(services(*open.journal));
            open.window->show();
            QApplication::processEvents();
        },
        [&] { read = sqliteReadsEveryRow(file); }, 2.0,
        [&] {
            open.window.reset();
            open.journal.reset();
            read = {};
            // What was freed is consolidated here, not in the next round's
            // first allocation (a request of a large-bin size does it).
            void* volatile large = std::malloc(4096);
            std::free(large);
        });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::quietPlatformNotices();
    // Both sides reuse the memory of the rounds before instead of taking it
    // from the system anew, so that page faults do not decide the figures.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    std::vector<bench::Figure> figures;
    figures.push_back(opening(10'000, 31));
    figures.push_back(opening(100'000, 7));

    // One keystroke: the filter grows by a character or is taken back, and
    // the view is repainted; beside it the comparison alone over the same
    // folded texts.
    const fs::path file = journalFile(10'000);
    journal::Journal journal(file);
    {
        journal_window::JournalWindow window(services(journal));
        window.show();
        QApplication::processEvents();
        std::vector<QString> texts;
        for (const journal::JournalEntry& entry : journal.entries())
            texts.push_back(
                QString::fromStdString(entry.question + "\n" + entry.notes).toCaseFolded());
        const QString typed[] = {u"问"_s, u"问事"_s, u"问事业"_s, u"问事"_s, u"应验"_s, QString()};
        std::size_t ours = 0, theirs = 0;
        int matches = 0;
        figures.push_back(bench::sideBySide(
            "10000 readings: filter keystroke", 60,
            [&] {
                window.filterEdit()->setText(typed[ours++ % std::size(typed)]);
                QApplication::processEvents();
            },
            [&] {
                const QString& filter = typed[theirs++ % std::size(typed)];
                for (const QString& text : texts)
                    matches += text.contains(filter);
            }));
        if (matches < 0)
            std::puts(""); // keeps the comparison alive
    }

    // The Markdown export beside writing its bytes.
    const fs::path exported = file.parent_path() / "export.md";
    const fs::path bytes = file.parent_path() / "bytes.md";
    const std::string markdown = journal::journalToMarkdown(journal.entries(), names());
    figures.push_back(bench::sideBySide(
        "10000 readings: Markdown export", 9,
        [&] {
            const auto entries = journal.entries();
            if (const auto written = journal::writeExport(
                    exported, *journal::exportFormatOf(exported), entries, names());
                !written) {
                std::fprintf(stderr, "journal_bench: %s\n", written.error().c_str());
                std::exit(1);
            }
        },
        [&] {
            std::ofstream(bytes, std::ios::binary | std::ios::trunc)
                .write(markdown.data(), std::streamsize(markdown.size()));
        }));

    std::printf("journal window, medians of interleaved rounds (%zu bytes exported)",
                markdown.size());
    bench::printFigures("beside SQLite reading every row, comparing the texts, writing the bytes:",
                        "anchor", figures, "ms");

    // Lumora's own export and import of 100,000 readings, as its command line
    // runs them, beside Lumora answering --version, the least it takes.
    const ManyReadings& many = manyReadings();
    const fs::path again = many.exported.parent_path() / "again.json";
    const fs::path empty = many.exported.parent_path() / "empty";
    fs::remove_all(empty);
    const Run runs[] = {
        runLumora({"--export-journal", again.string()}, many.dataHome),
        runLumora({"--import-journal", many.exported.string()}, empty),
        runLumora({"--version"}, many.dataHome),
    };
    const char* labels[] = {"--export-journal", "--import-journal", "--version (anchor)"};
    std::printf("\nLumora on 100,000 readings (JSON export of %.1f MiB), peak resident size:\n",
                double(fs::file_size(many.exported)) / (1024.0 * 1024));
    for (std::size_t i = 0; i < std::size(runs); ++i)
        std::printf("  %-20s %8.1f MiB %8.2f s%s\n", labels[i], runs[i].peakMiB, runs[i].seconds,
                    runs[i].status == 0 ? "" : "  (failed)");
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/JournalCommands.h"

#include "app/command_line/CommandLine.h"
#include "base/VisibleText.h"
#include "database/HexagramLibrary.h"
#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalImport.h"
#include "reading/ReadingPresentation.h"
#include "updater/install/RunDirectory.h"

#include <iostream>

namespace lumora::app {

namespace {

// A message on the terminal names files whose names may hold anything.
std::string shown(const std::string& message)
{
    return visibleText(message, false);
}

int exportJournal(journal::Journal& journal, const std::filesystem::path& file,
                  const std::filesystem::path& runDir)
{
    // The command line has refused any other extension.
    const journal::ExportFormat* format = journal::exportFormatOf(file);
    if (!format)
        format = &journal::exportFormats().front();
    if (!journal.open()) {
        std::cerr << "Lumora: " << shown(journal.problem()) << "\n";
        return kExitFailed;
    }
    const database::HexagramLibrary library =
        database::loadHexagramLibrary(update::RunDirectory(runDir).database());
    const std::vector<journal::JournalEntry> entries = journal.entries();
    journal::EntryNames names = journal::entryNamesOf(library);
    names.readingText = [&library](const journal::JournalEntry& entry) {
        return reading::presentationText(reading::presentReading(entry.lines, library));
    };
    const Result<void> written = journal::writeExport(file, *format, entries, names);
    if (!written) {
        std::cerr << "Lumora: " << shown(written.error()) << "\n";
        return kExitFailed;
    }
    std::cout << "已导出 " << entries.size() << " 卦到 " << file.string() << "\n";
    return kExitDone;
}

int importJournal(journal::Journal& journal, const std::filesystem::path& file)
{
    const Result<journal::ImportCounts> imported = journal::importJournalFile(journal, file);
    if (!imported) {
        std::cerr << "Lumora: 未导入任何记录：" << shown(imported.error()) << "\n";
        return kExitFailed;
    }
    std::cout << "已导入 " << imported->imported << " 卦，已有的 " << imported->skipped
              << " 卦略过\n";
    return kExitDone;
}

} // namespace

int runJournalCommand(const CommandLine& line, const std::filesystem::path& runDir)
{
    journal::Journal journal(journal::Journal::defaultFile());
    if (!line.exportJournal.isEmpty())
        return exportJournal(journal, line.exportJournal.toStdString(), runDir);
    return importJournal(journal, line.importJournal.toStdString());
}

} // namespace lumora::app

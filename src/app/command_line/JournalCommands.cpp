// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/JournalCommands.h"

#include "app/command_line/CommandLine.h"
#include "base/Translation.h"
#include "base/VisibleText.h"
#include "database/HexagramLibrary.h"
#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalImport.h"
#include "reading/ReadingPresentation.h"
#include "ui/Translations.h"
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
    // The export in the reader's language and script.
    const ReaderChoices choices = ui::interfaceChoices();
    journal::EntryNames names = journal::entryNamesOf(library, choices);
    names.readingText = [&library, choices](const journal::JournalEntry& entry) {
        return reading::presentationText(reading::presentReading(entry.lines, library, choices));
    };
    // Read from the file as it is written: one reading in memory at a time.
    const Result<std::size_t> written = journal::writeExport(
        file, *format,
        [&journal](const journal::EntrySink& each) { return journal.readEntries(each); }, names);
    if (!written) {
        std::cerr << "Lumora: " << shown(written.error()) << "\n";
        return kExitFailed;
    }
    std::cout << fillIn(translate("JournalCommands", "已导出 %1 卦到 %2"),
                        {std::to_string(*written), file.string()})
              << "\n";
    return kExitDone;
}

int importJournal(journal::Journal& journal, const std::filesystem::path& file)
{
    const Result<journal::ImportCounts> imported = journal::importJournalFile(journal, file);
    if (!imported) {
        std::cerr << "Lumora: "
                  << fillIn(translate("JournalCommands", "未导入任何记录：%1"),
                            {shown(imported.error())})
                  << "\n";
        return kExitFailed;
    }
    std::cout << fillIn(translate("JournalCommands", "已导入 %1 卦，已有的 %2 卦略过"),
                        {std::to_string(imported->imported), std::to_string(imported->skipped)})
              << "\n";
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

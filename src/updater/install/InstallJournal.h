// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora::update {

// Where an installation stood when its journal was last written.
enum class JournalState
{
    Preparing,   // the package is being unpacked; the run directory is untouched
    Swapping,    // files are being renamed into the run directory
    Installed,   // every file is in place; the backups are still kept
    RollingBack, // the old files are being put back from the backups
};

struct JournalFile
{
    std::filesystem::path relative; // below the run directory
    bool replaces = false;          // an older file was there and has a backup
};

// What an installation plans, written to the run directory before it acts so
// that a later start can finish it or undo it.
struct InstallJournal
{
    JournalState state = JournalState::Preparing;
    std::string scratch; // the installation's own folder in the run directory
    std::string package; // the package's file name in the run directory
    std::vector<std::filesystem::path> newFolders; // relative, parents first
    std::vector<JournalFile> files;                // in the order they are swapped in
};

std::string formatJournal(const InstallJournal& journal);
// nullopt for anything this program did not write: a truncated text, an
// unknown line, a path that leaves the run directory.
std::optional<InstallJournal> parseJournal(const std::string& text);

// Written beside and renamed, file and folder synced to disk.
bool writeJournal(const std::filesystem::path& runDir, const InstallJournal& journal);
// The journal in the run directory; nullopt when there is none or it is damaged.
std::optional<InstallJournal> readJournal(const std::filesystem::path& runDir);
void removeJournal(const std::filesystem::path& runDir);

} // namespace lumora::update

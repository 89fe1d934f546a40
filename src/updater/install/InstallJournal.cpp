// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/InstallJournal.h"

#include "updater/install/DurableFiles.h"
#include "updater/install/EntryName.h"
#include "updater/install/RunDirectory.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace lumora::update {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "lumora install journal 1";
constexpr std::string_view kEnd = "end";

constexpr std::pair<JournalState, std::string_view> kStates[] = {
    {JournalState::Preparing, "preparing"},
    {JournalState::Swapping, "swapping"},
    {JournalState::Installed, "installed"},
    {JournalState::RollingBack, "rolling-back"},
};

// One path per line: backslashes and line breaks are escaped.
std::string escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        if (text[i] == '\\')
            out += '\\';
        else if (text[i] == 'n')
            out += '\n';
        else if (text[i] == 'r')
            out += '\r';
        else
            return std::nullopt;
    }
    return out;
}

// A plain name of the run directory's own level.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

std::string formatJournal(const InstallJournal& journal)
{
    std::string text(kHeader);
    text += "\nstate ";
    for (const auto& [state, name] : kStates)
        if (state == journal.state)
            text += name;
    text += "\nscratch " + escape(journal.scratch);
    text += "\npackage " + escape(journal.package);
    for (const auto& folder : journal.newFolders)
        text += "\nfolder " + escape(folder.string());
    for (const auto& file : journal.files)
        text += (file.replaces ? "\nreplace " : "\nadd ") + escape(file.relative.string());
    text += "\n";
    text += kEnd;
    text += "\n";
    return text;
}

std::optional<InstallJournal> parseJournal(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return std::nullopt;
    InstallJournal journal;
    bool haveState = false;
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended)
            return std::nullopt;
        if (line == kEnd) {
            ended = true;
            continue;
        }
        const auto space = line.find(' ');
        if (space == std::string::npos)
            return std::nullopt;
        const std::string_view word = std::string_view(line).substr(0, space);
        const auto value = unescape(std::string_view(line).substr(space + 1));
        if (!value)
            return std::nullopt;
        if (word == "state") {
            haveState = false;
            for (const auto& [state, name] : kStates)
                if (*value == name) {
                    journal.state = state;
                    haveState = true;
                }
        } else if (word == "scratch" && isPlainName(*value)) {
            journal.scratch = *value;
        } else if (word == "package" && (value->empty() || isPlainName(*value))) {
            // Empty for a package that lies outside the run directory.
            journal.package = *value;
        } else if (word == "folder" && isSafeEntryName(*value)) {
            journal.newFolders.emplace_back(*value);
        } else if ((word == "replace" || word == "add") && isSafeEntryName(*value)) {
            journal.files.push_back({*value, word == "replace"});
        } else {
            return std::nullopt;
        }
    }
    if (!ended || !haveState || journal.scratch.empty())
        return std::nullopt;
    return journal;
}

bool writeJournal(const fs::path& runDir, const InstallJournal& journal)
{
    return writeFileDurably(RunDirectory(runDir).journal(), formatJournal(journal));
}

std::optional<InstallJournal> readJournal(const fs::path& runDir)
{
    std::ifstream in(RunDirectory(runDir).journal(), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseJournal(text.str());
}

void removeJournal(const fs::path& runDir)
{
    std::error_code ec;
    fs::remove(RunDirectory(runDir).journal(),
               ec); // a journal that stays is read again at the next start
    syncToDisk(runDir);
}

} // namespace lumora::update

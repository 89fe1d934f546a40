// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace lumora::update {

// The folder that holds both programs, their data and the updater's working
// files, and the one place that names them.
class RunDirectory
{
public:
    static constexpr std::string_view kMainProgram = "Lumora";
    static constexpr std::string_view kUpdater = "update";
    static constexpr std::string_view kBanner = "LumoraBanner";
    static constexpr std::string_view kDatabase = "六十四.db";
    static constexpr std::string_view kFonts = "fonts";
    static constexpr std::string_view kSettings = "update.ini";
    static constexpr std::string_view kLock = "update.lock";
    static constexpr std::string_view kJournal = "update.journal";
    static constexpr std::string_view kPackage = "temp.zip";
    static constexpr std::string_view kLeftover = "vemt.she";

    explicit RunDirectory(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path mainProgram() const { return m_root / kMainProgram; }
    std::filesystem::path updater() const { return m_root / kUpdater; }
    std::filesystem::path banner() const { return m_root / kBanner; }
    std::filesystem::path database() const { return m_root / kDatabase; }
    std::filesystem::path fonts() const { return m_root / kFonts; }
    // update.ini: written by the main program at every start, read by the updater.
    std::filesystem::path settings() const { return m_root / kSettings; }
    // Held by the one updater of the run directory.
    std::filesystem::path lock() const { return m_root / kLock; }
    // What an installation plans, until it is finished or undone.
    std::filesystem::path journal() const { return m_root / kJournal; }
    // The package as it is downloaded.
    std::filesystem::path package() const { return m_root / kPackage; }
    // A file that Lumora removes at its end, whoever left it.
    std::filesystem::path leftover() const { return m_root / kLeftover; }

private:
    std::filesystem::path m_root;
};

} // namespace lumora::update

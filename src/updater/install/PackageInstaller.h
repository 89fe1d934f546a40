// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/install/InstallJournal.h"
#include "updater/install/InstallRecovery.h"
#include "updater/install/InstallSteps.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lumora::update {

enum class InstallResult
{
    Installed,
    NoKey,             // the build carries no public key
    BadSignature,      // missing, malformed or not matching the package
    NotAnArchive,      // missing package, or not a zip archive
    UnsafeEntry,       // an entry would leave the scratch directory
    DamagedArchive,    // an entry cannot be read or fails its checksum
    CopyFailed,        // a file of the run directory cannot be replaced
    FolderNotWritable, // the run directory takes no scratch folder, journal or file
};

struct InstallRequest
{
    std::filesystem::path runDir;
    std::filesystem::path package; // the complete file just downloaded
    std::string signatureHex;      // from the manifest
    std::string publicKeyHex;      // of the build
};

// One installation over a run directory, in steps that a crash at any moment
// cannot leave half done: the package is checked and unpacked into a scratch
// folder of its own and the replacements are written to a journal before the
// first file of the run directory changes; the next start of the updater
// finishes or undoes what the journal records (InstallRecovery.h).
class PackageInstaller
{
public:
    explicit PackageInstaller(std::filesystem::path runDir, InstallHooks hooks = {});
    ~PackageInstaller(); // a prepared installation that was not swapped in is discarded
    PackageInstaller(const PackageInstaller&) = delete;
    PackageInstaller& operator=(const PackageInstaller&) = delete;

    // Checks the signature, unpacks the package and prepares every file; the
    // run directory's files are not touched. On failure the scratch folder is
    // gone again; the package stays for the caller to remove.
    InstallResult prepare(const std::filesystem::path& package, std::string_view signatureHex,
                          std::string_view publicKeyHex);
    // Swaps the prepared files in. When one cannot be replaced the files
    // before it are put back and CopyFailed is returned, the scratch folder
    // and the package removed.
    InstallResult swapIn();
    // Keeps the new version: the backups, the scratch folder, the package and
    // the journal go.
    void commit();
    // Puts the old version back from the backups, then removes the rest;
    // false when a file could not be put back (the next start tries again).
    bool rollBack();
    // Gives up a prepared installation: the scratch folder and the journal go,
    // the package stays for another attempt.
    void discard();

private:
    void forget();

    std::filesystem::path m_runDir;
    InstallHooks m_hooks;
    InstallJournal m_journal;
    bool m_active = false;
};

// The whole installation at once (prepare, swap, commit). Anything but
// Installed leaves the run directory as it was. The package and
// runDir/temp.zip are removed in every case.
InstallResult installPackage(const InstallRequest& request, const InstallHooks& hooks = {});

} // namespace lumora::update

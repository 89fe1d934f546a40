// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/PackageInstaller.h"

#include "updater/install/DurableFiles.h"
#include "updater/install/InstallPlan.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/RunDirectory.h"
#include "updater/install/ZipExtractor.h"

#include <random>

namespace lumora::update {

namespace fs = std::filesystem;

namespace {

InstallResult toInstallResult(ExtractResult result)
{
    switch (result) {
    case ExtractResult::Ok:
        return InstallResult::Installed;
    case ExtractResult::NotAnArchive:
        return InstallResult::NotAnArchive;
    case ExtractResult::UnsafeEntry:
        return InstallResult::UnsafeEntry;
    case ExtractResult::Damaged:
        return InstallResult::DamagedArchive;
    case ExtractResult::WriteFailed:
        break;
    }
    return InstallResult::FolderNotWritable;
}

InstallResult toInstallResult(SignatureCheck check)
{
    switch (check) {
    case SignatureCheck::Valid:
        return InstallResult::Installed;
    case SignatureCheck::NoKey:
        return InstallResult::NoKey;
    case SignatureCheck::Unreadable:
        return InstallResult::NotAnArchive;
    case SignatureCheck::NoSignature:
    case SignatureCheck::Malformed:
    case SignatureCheck::Mismatch:
        break;
    }
    return InstallResult::BadSignature;
}

// A scratch name of its own: another installation (or a user's folder) never
// shares it, since the folder is made only where nothing is.
std::string scratchName()
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr char digits[] = "0123456789abcdef";
    std::string name = "temp-";
    for (int i = 0; i < 12; ++i)
        name += digits[random() % 16];
    return name;
}

} // namespace

PackageInstaller::PackageInstaller(fs::path runDir, InstallHooks hooks)
    : m_runDir(std::move(runDir)), m_hooks(std::move(hooks))
{
}

PackageInstaller::~PackageInstaller()
{
    if (m_active && m_journal.state == JournalState::Preparing)
        discard();
}

InstallResult PackageInstaller::prepare(const fs::path& package, std::string_view signatureHex,
                                        std::string_view publicKeyHex)
{
    const InstallResult checked =
        toInstallResult(verifyPackageSignature(package, signatureHex, publicKeyHex));
    if (checked != InstallResult::Installed)
        return checked;

    m_journal = {};
    if (package.parent_path() == m_runDir)
        m_journal.package = package.filename().string();
    // Recorded before the folder is made, so that a crash leaves nothing that
    // the next start does not know of.
    bool made = false;
    for (int attempt = 0; attempt < 8 && !made; ++attempt) {
        m_journal.scratch = scratchName();
        if (!writeJournal(m_runDir, m_journal))
            break;
        m_active = true;
        std::error_code ec;
        made = fs::create_directory(m_runDir / m_journal.scratch, ec);
    }
    if (!made) {
        forget();
        return InstallResult::FolderNotWritable;
    }

    InstallResult result = InstallResult::Installed;
    const fs::path unpacked = unpackedFolder(m_runDir, m_journal);
    const ExtractReport extracted = extractArchive(package, unpacked, WriteBack::Now);
    InstallPlan plan;
    if (extracted.result != ExtractResult::Ok) {
        result = toInstallResult(extracted.result);
    } else if (!planInstall(unpacked, m_runDir, plan).ok) {
        result = InstallResult::CopyFailed;
    } else {
        m_journal.newFolders = std::move(plan.newFolders);
        m_journal.files = std::move(plan.files);
        if (!prepareFiles(m_runDir, m_journal))
            result = InstallResult::CopyFailed;
    }
    if (result != InstallResult::Installed) {
        discard();
        return result;
    }
    if (m_hooks.onStep)
        m_hooks.onStep(InstallStep::Prepared, 0);
    return InstallResult::Installed;
}

InstallResult PackageInstaller::swapIn()
{
    if (!m_active || m_journal.state != JournalState::Preparing)
        return InstallResult::CopyFailed;
    if (swapFiles(m_runDir, m_journal, m_hooks))
        return InstallResult::Installed;
    rollBack();
    return InstallResult::CopyFailed;
}

void PackageInstaller::commit()
{
    if (!m_active)
        return;
    removeLeftovers(m_runDir, m_journal, m_hooks);
    m_active = false;
}

bool PackageInstaller::rollBack()
{
    if (!m_active)
        return true;
    if (!restoreBackups(m_runDir, m_journal)) {
        m_active = false; // the journal stays: the next start restores the rest
        return false;
    }
    removeLeftovers(m_runDir, m_journal, m_hooks);
    m_active = false;
    return true;
}

void PackageInstaller::discard()
{
    if (!m_active)
        return;
    // The package stays for another attempt.
    std::error_code ec;
    fs::remove_all(m_runDir / m_journal.scratch, ec);
    if (!ec)
        forget();
    m_active = false;
}

void PackageInstaller::forget()
{
    removeJournal(m_runDir);
    std::error_code ec;
    fs::remove(besidePath(RunDirectory(m_runDir).journal()), ec);
    m_active = false;
}

InstallResult installPackage(const InstallRequest& request, const InstallHooks& hooks)
{
    PackageInstaller installer(request.runDir, hooks);
    InstallResult result =
        installer.prepare(request.package, request.signatureHex, request.publicKeyHex);
    if (result == InstallResult::Installed)
        result = installer.swapIn();
    if (result == InstallResult::Installed)
        installer.commit();
    // Removed whatever the outcome: a refused package is of no further use.
    std::error_code ec;
    fs::remove(request.package, ec);
    fs::remove(RunDirectory(request.runDir).package(), ec);
    return result;
}

} // namespace lumora::update

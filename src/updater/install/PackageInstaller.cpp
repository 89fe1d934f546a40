#include "updater/install/PackageInstaller.h"

#include "updater/install/CopyDirectoryTree.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/ZipExtractor.h"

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
    return InstallResult::CopyFailed;
}

InstallResult unpackAndCopy(const InstallRequest& request, const fs::path& scratch)
{
    switch (verifyPackageSignature(request.package, request.signatureHex, request.publicKeyHex)) {
    case SignatureCheck::Valid:
        break;
    case SignatureCheck::NoKey:
        return InstallResult::NoKey;
    case SignatureCheck::Unreadable:
        return InstallResult::NotAnArchive;
    case SignatureCheck::NoSignature:
    case SignatureCheck::Malformed:
    case SignatureCheck::Mismatch:
        return InstallResult::BadSignature;
    }

    std::error_code ec;
    // A leftover scratch directory (or a link in its place) must not receive
    // this package.
    fs::remove_all(scratch, ec);
    const ExtractReport extracted = extractArchive(request.package, scratch);
    if (extracted.result != ExtractResult::Ok)
        return toInstallResult(extracted.result);
    return CopyDirectoryTree(scratch, request.runDir).ok ? InstallResult::Installed
                                                         : InstallResult::CopyFailed;
}

} // namespace

InstallResult InstallPackage(const InstallRequest& request)
{
    const fs::path scratch = request.runDir / "temp";
    const InstallResult result = unpackAndCopy(request, scratch);
    // Clean-up failures are ignored on purpose: the installation's outcome
    // does not depend on them.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::remove(request.package, ec);
    fs::remove(request.runDir / "temp.zip", ec);
    return result;
}

} // namespace lumora::update

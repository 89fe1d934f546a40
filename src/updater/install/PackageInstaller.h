#pragma once

#include <filesystem>
#include <string>

namespace lumora::update {

enum class InstallResult
{
    Installed,
    NoKey,          // the build carries no public key
    BadSignature,   // missing, malformed or not matching the package
    NotAnArchive,   // missing package, or not a zip archive
    UnsafeEntry,    // an entry would leave the scratch directory
    DamagedArchive, // an entry cannot be read or fails its checksum
    CopyFailed,     // a file of the run directory cannot be replaced
};

struct InstallRequest
{
    std::filesystem::path runDir;
    std::filesystem::path package; // the complete file just downloaded
    std::string signatureHex;      // from the manifest
    std::string publicKeyHex;      // of the build
};

// Checks the package's signature, unpacks it into runDir/temp and brings it
// over the run directory. Anything but Installed leaves the run directory as it
// was. The scratch directory, the package and runDir/temp.zip are removed in
// every case.
InstallResult InstallPackage(const InstallRequest& request);

} // namespace lumora::update

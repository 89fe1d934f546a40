// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::update {

// Update packages are signed with Ed25519ph over the whole file, so that the
// file is streamed and memory stays constant whatever its size.
enum class SignatureCheck
{
    Valid,
    NoKey,       // the build has no usable public key
    NoSignature, // the manifest carries none
    Malformed,   // not 128 hex digits
    Mismatch,    // the file is not what the key's owner signed
    Unreadable,  // the package cannot be read
};

SignatureCheck verifyPackageSignature(const std::filesystem::path& package,
                                      std::string_view signatureHex, std::string_view publicKeyHex);

// The hex signature of the file under the 64-byte secret key; nullopt when the
// file cannot be read or the key is malformed.
std::optional<std::string> signPackage(const std::filesystem::path& package,
                                       std::string_view secretKeyHex);

struct KeyPair
{
    std::string publicKeyHex;
    std::string secretKeyHex;
};

KeyPair generateKeyPair();
// The public half of a secret key; nullopt when malformed.
std::optional<std::string> publicKeyOf(std::string_view secretKeyHex);

} // namespace lumora::update

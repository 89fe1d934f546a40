// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/PackageSignature.h"

#include "updater/install/Hex.h"

#include <sodium.h>

#include <array>
#include <cstdio>
#include <memory>

namespace lumora::update {

namespace {

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool ensureSodium()
{
    return sodium_init() >= 0;
}

// Feeds the whole file into the state; false on a read error.
bool hashFile(const std::filesystem::path& package, crypto_sign_state& state)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(package.c_str(), "rb"));
    if (!file)
        return false;
    std::array<unsigned char, 1 << 16> buffer;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0)
        crypto_sign_update(&state, buffer.data(), n);
    return !std::ferror(file.get());
}

} // namespace

SignatureCheck verifyPackageSignature(const std::filesystem::path& package,
                                      std::string_view signatureHex, std::string_view publicKeyHex)
{
    if (!ensureSodium())
        return SignatureCheck::NoKey;
    const auto key = fromHex(publicKeyHex, crypto_sign_PUBLICKEYBYTES);
    if (!key)
        return SignatureCheck::NoKey;
    if (signatureHex.empty())
        return SignatureCheck::NoSignature;
    auto signature = fromHex(signatureHex, crypto_sign_BYTES);
    if (!signature)
        return SignatureCheck::Malformed;

    crypto_sign_state state;
    crypto_sign_init(&state);
    if (!hashFile(package, state))
        return SignatureCheck::Unreadable;
    return crypto_sign_final_verify(&state, signature->data(), key->data()) == 0
               ? SignatureCheck::Valid
               : SignatureCheck::Mismatch;
}

std::optional<std::string> signPackage(const std::filesystem::path& package,
                                       std::string_view secretKeyHex)
{
    if (!ensureSodium())
        return std::nullopt;
    auto key = fromHex(secretKeyHex, crypto_sign_SECRETKEYBYTES);
    if (!key)
        return std::nullopt;
    crypto_sign_state state;
    crypto_sign_init(&state);
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    const bool read = hashFile(package, state);
    const bool signedOk =
        read && crypto_sign_final_create(&state, signature.data(), nullptr, key->data()) == 0;
    sodium_memzero(key->data(), key->size());
    if (!signedOk)
        return std::nullopt;
    return toHex(signature.data(), signature.size());
}

KeyPair generateKeyPair()
{
    ensureSodium();
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> pk{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
    crypto_sign_keypair(pk.data(), sk.data());
    KeyPair pair{toHex(pk.data(), pk.size()), toHex(sk.data(), sk.size())};
    sodium_memzero(sk.data(), sk.size());
    return pair;
}

std::optional<std::string> publicKeyOf(std::string_view secretKeyHex)
{
    if (!ensureSodium())
        return std::nullopt;
    auto key = fromHex(secretKeyHex, crypto_sign_SECRETKEYBYTES);
    if (!key)
        return std::nullopt;
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> pk{};
    crypto_sign_ed25519_sk_to_pk(pk.data(), key->data());
    sodium_memzero(key->data(), key->size());
    return toHex(pk.data(), pk.size());
}

} // namespace lumora::update

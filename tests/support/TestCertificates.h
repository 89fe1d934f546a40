// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace lumora::test {

// A key and its certificate, made in memory for a local TLS server.
struct Certificate
{
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    Certificate() = default;
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;
};

// A certificate for `altName` (such as "IP:127.0.0.1"), signed by `issuer`,
// or by itself when null; an authority signs others and has no alt name.
void makeCertificate(Certificate& out, const char* commonName, const char* altName,
                     const Certificate* issuer, bool authority);

// Writes the certificate as PEM, as a CA file names it.
void writePem(const Certificate& certificate, const std::filesystem::path& file);

} // namespace lumora::test

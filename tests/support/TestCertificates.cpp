// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace lumora::test {

namespace {

void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

Certificate::~Certificate()
{
    X509_free(cert);
    EVP_PKEY_free(key);
}

void makeCertificate(Certificate& out, const char* commonName, const char* altName,
                     const Certificate* issuer, bool authority)
{
    out.key = EVP_EC_gen("P-256");
    out.cert = X509_new();
    X509_set_version(out.cert, 2);
    static std::atomic<long> serial{1};
    ASN1_INTEGER_set(X509_get_serialNumber(out.cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(out.cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(out.cert), 3600);
    X509_set_pubkey(out.cert, out.key);
    X509_NAME* name = X509_get_subject_name(out.cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer != nullptr ? issuer->cert : out.cert;
    X509_set_issuer_name(out.cert, X509_get_subject_name(signer));
    if (authority) {
        addExtension(out.cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(out.cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(out.cert, signer, NID_subject_alt_name, altName);
    }
    X509_sign(out.cert, issuer != nullptr ? issuer->key : out.key, EVP_sha256());
}

void writePem(const Certificate& certificate, const std::filesystem::path& file)
{
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr)
        throw std::runtime_error("cannot write " + file.string());
    PEM_write_X509(out, certificate.cert);
    std::fclose(out);
}

} // namespace lumora::test

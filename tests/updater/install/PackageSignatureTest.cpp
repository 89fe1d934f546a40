// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/PackageSignature.h"
#include "PackageFixture.h"

#include <gtest/gtest.h>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using test::writeFile;

struct SignatureCase
{
    const char* name;
    // Turns a good (package, signature, key) into the case's inputs.
    void (*spoil)(const fs::path& package, std::string& signature, std::string& key);
    SignatureCheck expected;
};

void PrintTo(const SignatureCase& c, std::ostream* os)
{
    *os << c.name;
}

const SignatureCase kCases[] = {
    {"Intact", [](const fs::path&, std::string&, std::string&) {}, SignatureCheck::Valid},
    {"UppercaseHex",
     [](const fs::path&, std::string& s, std::string& k) {
         for (auto* text : {&s, &k})
             for (auto& c : *text)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
     },
     SignatureCheck::Valid},
    {"OneByteChanged", [](const fs::path& p, std::string&, std::string&) { writeFile(p, "pbcd"); },
     SignatureCheck::Mismatch},
    {"Truncated", [](const fs::path& p, std::string&, std::string&) { writeFile(p, "abc"); },
     SignatureCheck::Mismatch},
    {"SignatureFlipped",
     [](const fs::path&, std::string& s, std::string&) { s[0] = s[0] == '0' ? '1' : '0'; },
     SignatureCheck::Mismatch},
    {"OtherKey",
     [](const fs::path&, std::string&, std::string& k) { k = generateKeyPair().publicKeyHex; },
     SignatureCheck::Mismatch},
    {"NoSignature", [](const fs::path&, std::string& s, std::string&) { s.clear(); },
     SignatureCheck::NoSignature},
    {"ShortSignature", [](const fs::path&, std::string& s, std::string&) { s.pop_back(); },
     SignatureCheck::Malformed},
    {"NotHex", [](const fs::path&, std::string& s, std::string&) { s[5] = 'g'; },
     SignatureCheck::Malformed},
    {"NoKey", [](const fs::path&, std::string&, std::string& k) { k.clear(); },
     SignatureCheck::NoKey},
    {"KeyWithTrailingText", [](const fs::path&, std::string&, std::string& k) { k += "00"; },
     SignatureCheck::NoKey},
    {"MissingPackage", [](const fs::path& p, std::string&, std::string&) { fs::remove(p); },
     SignatureCheck::Unreadable},
};

class PackageSignatureTest : public ::testing::TestWithParam<SignatureCase>
{
};

TEST_P(PackageSignatureTest, VerifiesOnlyTheSignedBytesUnderTheBuildKey)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, GetParam().name);
    const fs::path package = dir / "temp.zip";
    writeFile(package, "abcd");
    const KeyPair keys = generateKeyPair();
    auto signature = signPackage(package, keys.secretKeyHex);
    ASSERT_TRUE(signature);
    std::string key = keys.publicKeyHex;

    GetParam().spoil(package, *signature, key);
    EXPECT_EQ(verifyPackageSignature(package, *signature, key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackageSignatureTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PackageSignature, FileLongerThanOneReadBlock)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "large");
    const fs::path package = dir / "big.zip";
    writeFile(package, std::string(1024 * 1024 + 17, 'x'));
    const KeyPair keys = generateKeyPair();
    const auto signature = signPackage(package, keys.secretKeyHex);
    ASSERT_TRUE(signature);
    EXPECT_EQ(verifyPackageSignature(package, *signature, keys.publicKeyHex),
              SignatureCheck::Valid);
}

TEST(PackageSignature, PublicKeyIsDerivedFromTheSecretKey)
{
    const KeyPair keys = generateKeyPair();
    EXPECT_EQ(publicKeyOf(keys.secretKeyHex), keys.publicKeyHex);
    EXPECT_FALSE(publicKeyOf(keys.publicKeyHex));
}

} // namespace
} // namespace lumora::update

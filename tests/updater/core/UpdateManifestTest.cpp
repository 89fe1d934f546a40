// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/UpdateManifest.h"
#include "updater/core/NoteBreaks.h"

#include "support/GbkText.h"

#include <gtest/gtest.h>

using lumora::test::toGbk;
using lumora::update::expandNoteBreaks;
using lumora::update::parseManifest;

namespace {

const std::string kInfo =
    R"(<版本信息 下载地址="http://h/p.zip" 版本号="1.0.0.2" 升级说明="修正\r\错误" 签名="ab01"/>)";

struct ManifestCase
{
    const char* name;
    std::string document; // UTF-8 here, sent as GBK
    std::string downloadAddress;
    std::string version;
    std::string notes;
};

class UpdateManifestTest : public ::testing::TestWithParam<ManifestCase>
{
};

TEST_P(UpdateManifestTest, ReadsTheFirstVersionInfo)
{
    const ManifestCase& c = GetParam();
    const auto manifest = parseManifest(toGbk(c.document));
    EXPECT_EQ(manifest.downloadAddress, c.downloadAddress);
    EXPECT_EQ(manifest.version, c.version);
    EXPECT_EQ(manifest.notes, c.notes);
}

const ManifestCase kRead{"", "", "http://h/p.zip", "1.0.0.2", "修正\\r\\错误"};
ManifestCase read(const char* name, std::string document)
{
    ManifestCase c = kRead;
    c.name = name;
    c.document = std::move(document);
    return c;
}
ManifestCase rejected(const char* name, std::string document)
{
    return {name, std::move(document), "", "", ""};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateManifestTest,
    ::testing::Values(
        read("Plain", "<最新版本>" + kInfo + "</最新版本>"),
        read("ForeignDeclaration", R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"
                                   "\n<最新版本>" +
                                       kInfo + "</最新版本>"),
        read("Utf8Declaration",
             R"(<?xml version="1.0" encoding="UTF-8"?><最新版本>)" + kInfo + "</最新版本>"),
        read("CommentBetween",
             "<最新版本>\n<!-- 注释 <版本信息 版本号=\"9\"/> -->\n" + kInfo + "\n</最新版本>"),
        read("SecondVersionInfoIgnored",
             "<最新版本>" + kInfo +
                 R"(<版本信息 下载地址="x" 版本号="9.9" 升级说明="y"/></最新版本>)"),
        read("OtherElementFirst", "<最新版本><其他 版本号=\"5\"/>" + kInfo + "</最新版本>"),
        read("WithContent", R"(<最新版本><版本信息 下载地址="http://h/p.zip" 版本号="1.0.0.2" )"
                            R"(升级说明="修正\r\错误">内容</版本信息></最新版本>)"),
        ManifestCase{
            "QuotReference",
            R"(<最新版本><版本信息 版本号="1" 升级说明="&quot;新&quot; &lt;&amp;&gt; &apos;"/></最新版本>)",
            "", "1", "\"新\" <&> '"},
        ManifestCase{"LineBreakInValueKept",
                     "<最新版本><版本信息 版本号=\"1\" 升级说明=\"一\n二\t三\"/></最新版本>", "",
                     "1", "一\n二\t三"},
        rejected("WrongRoot", "<最新版>" + kInfo + "</最新版>"),
        rejected("Nested", "<最新版本><组>" + kInfo + "</组></最新版本>"),
        rejected("DuplicateAttribute",
                 R"(<最新版本><版本信息 版本号="1" 版本号="2" 下载地址="x"/></最新版本>)"),
        rejected("DuplicateAttributeElsewhere",
                 "<最新版本>" + kInfo + R"(<其他 a="1" a="2"/></最新版本>)"),
        rejected("Unclosed", "<最新版本>" + kInfo),
        rejected("MismatchedClose", "<最新版本><组>" + kInfo + "</最新版本></组>"),
        rejected("TwoRoots", "<最新版本>" + kInfo + "</最新版本><最新版本/>"),
        rejected("NotFound404", "<html><head><title>404 Not Found</title></head></html>"),
        rejected("Empty", "")),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(UpdateManifest, ReadsTheSignature)
{
    EXPECT_EQ(parseManifest(toGbk("<最新版本>" + kInfo + "</最新版本>")).signature, "ab01");
}

TEST(UpdateManifest, InvalidGbkRejectsTheDocument)
{
    std::string document = toGbk("<最新版本>" + kInfo + "</最新版本>");
    document.insert(document.find("1.0.0.2"), "\x81\x20"); // lead byte without a trail byte
    EXPECT_EQ(parseManifest(document).version, "");
}

TEST(UpdateManifest, TrailByteBackslashIsNoNoteMarker)
{
    // 0x81 0x5C is one GBK character whose second byte is a backslash.
    const std::string document = toGbk(R"(<最新版本><版本信息 版本号="1" 升级说明=")") +
                                 "\x81\x5c"
                                 "r\\" +
                                 toGbk(R"("/></最新版本>)");
    const std::string notes = parseManifest(document).notes;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(expandNoteBreaks(notes), notes);
    EXPECT_EQ(notes.substr(notes.size() - 2), "r\\");
}

} // namespace

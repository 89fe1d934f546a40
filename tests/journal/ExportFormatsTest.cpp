// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ExportFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

using namespace lumora::journal;

namespace {

// Every row of the table is found by its extension, in any case, and named
// in the lists the messages and --help show.
TEST(ExportFormats, EveryRowIsFoundByItsExtensionAndListed)
{
    const std::string list = extensionList(" 或 ");
    for (const ExportFormat& format : exportFormats()) {
        const std::string extension(format.extension);
        SCOPED_TRACE(extension);
        EXPECT_EQ(exportFormatOf("读卦" + extension), &format);
        std::string upper = extension;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(exportFormatOf("A" + upper), &format);
        EXPECT_NE(list.find(extension), std::string::npos);
        EXPECT_NE(format.write, nullptr);
    }
    EXPECT_EQ(exportFormatOf("读卦.txt"), nullptr);
    EXPECT_EQ(exportFormatOf("读卦"), nullptr);
}

TEST(ExportFormats, TheMessagesListTheExtensionsAsBefore)
{
    EXPECT_EQ(extensionList(" 或 "), ".json、.csv 或 .md");
    EXPECT_EQ(extensionList("、"), ".json、.csv、.md");
    EXPECT_EQ(firstOfferedFormat().extension, ".md");
}

} // namespace

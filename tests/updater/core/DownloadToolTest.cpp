// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-download as a script sees it: its exit status and what it says.
#include "PackageServer.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct ToolCase
{
    const char* name;
    PackageServer::Options server;
    int exitStatus;
    const char* says; // a part of its error output
};

PackageServer::Options package(void (*change)(PackageServer::Options&))
{
    PackageServer::Options options;
    options.body = std::string(50000, 'z');
    change(options);
    return options;
}

class DownloadTool : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(DownloadTool, ExitsZeroOnlyForTheWholeFile)
{
    const ToolCase& c = GetParam();
    PackageServer server(c.server);
    const fs::path out = lumora::test::freshDirectory(LUMORA_TEST_TMP, c.name) / "out.bin";
    const std::string command = std::string("'") + LUMORA_DOWNLOAD_TOOL + "' -q -o '" +
                                out.string() + "' '" + server.url() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        said.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.exitStatus) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    if (c.exitStatus == 0) {
        EXPECT_TRUE(lumora::test::readFile(out) == c.server.body);
    } else {
        EXPECT_FALSE(fs::exists(out));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadTool,
    ::testing::Values(
        ToolCase{"Whole", package([](auto&) {}), 0, ""},
        ToolCase{"WebPage", package([](auto& o) { o.body = "\n<html><body>moved</body></html>"; }),
                 1, "服务器送来的是网页，不是更新包"},
        ToolCase{"NotFound", package([](auto& o) { o.status = 404; }), 1, "（HTTP 404）"},
        ToolCase{"OverTheCap", package([](auto& o) { o.announcedLength = std::int64_t(3) << 30; }),
                 1, "上限为 2.0 GB"},
        ToolCase{"RedirectToFile", package([](auto& o) { o.redirectTo = "file:///etc/passwd"; }), 1,
                 "不支持的协议"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace

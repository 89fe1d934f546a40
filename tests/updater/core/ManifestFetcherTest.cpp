// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/ManifestFetcher.h"

#include "support/LocalHttpServer.h"
#include "support/LoopbackSocket.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

using lumora::update::FetchLimits;
using lumora::update::fetchManifest;
using namespace std::chrono_literals;

namespace {

class ManifestServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        httplib::Server& routes = m_server.server();
        routes.Get("/update/",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       std::lock_guard lock(m_mutex);
                       m_last = request;
                       response.set_content("<最新版本/>", "text/xml");
                   });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<html>not here</html>", "text/html");
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/update/");
        });
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(2 * 1024 * 1024, 'x'), "text/xml");
        });
        m_server.start();
    }
    std::string url(const std::string& path) const { return m_server.url(path); }
    httplib::Request last()
    {
        std::lock_guard lock(m_mutex);
        return m_last;
    }

    std::mutex m_mutex;
    httplib::Request m_last;
    lumora::test::LocalHttpServer m_server;
};

TEST_F(ManifestServer, SendsTheAgreedRequest)
{
    EXPECT_EQ(fetchManifest(url("/update/#fragment")), "<最新版本/>");
    const httplib::Request request = last();
    EXPECT_EQ(request.version, "HTTP/1.0");
    EXPECT_EQ(request.path, "/update/");
    EXPECT_EQ(request.get_header_value("User-Agent"),
              "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)");
    EXPECT_EQ(request.get_header_value("Accept"), "*/*");
    EXPECT_EQ(request.get_header_value("Cache-Control"), "no-cache");
    EXPECT_EQ(request.get_header_value("Pragma"), "no-cache");
}

TEST_F(ManifestServer, ErrorPageBodyIsReturned)
{
    EXPECT_EQ(fetchManifest(url("/missing")), "<html>not here</html>");
}

TEST_F(ManifestServer, RedirectsAreFollowedWithinALimit)
{
    EXPECT_EQ(fetchManifest(url("/moved")), "<最新版本/>");
    EXPECT_EQ(fetchManifest(url("/loop")), "");
}

TEST_F(ManifestServer, OversizedBodyGivesNothing)
{
    EXPECT_EQ(fetchManifest(url("/big")), "");
}

TEST_F(ManifestServer, EnvironmentProxyIsIgnored)
{
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    ::setenv("ALL_PROXY", "http://127.0.0.1:9", 1);
    const std::string body = fetchManifest(url("/update/"));
    ::unsetenv("http_proxy");
    ::unsetenv("ALL_PROXY");
    EXPECT_EQ(body, "<最新版本/>");
}

TEST(ManifestFetch, EmptyAddressGivesNothing)
{
    EXPECT_EQ(fetchManifest(""), "");
}

TEST(ManifestFetch, SilentServerEndsWithinTheTimeLimit)
{
    // Accepts connections (the backlog does) but never answers.
    int port = 0;
    const int fd = lumora::test::listenOnLoopback(4, port);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";

    FetchLimits limits;
    limits.totalTimeout = 300ms;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(fetchManifest(url, limits), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ::close(fd);
}

TEST(ManifestFetch, RefusedConnectionGivesNothing)
{
    const int port = lumora::test::closedLoopbackPort();
    EXPECT_EQ(fetchManifest("http://127.0.0.1:" + std::to_string(port) + "/"), "");
}

} // namespace

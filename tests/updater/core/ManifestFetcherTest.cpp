#include "updater/core/ManifestFetcher.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <thread>

using lumora::update::FetchLimits;
using lumora::update::fetchManifest;
using namespace std::chrono_literals;

namespace {

class ManifestServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server.Get("/update/",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(m_mutex);
                         m_last = request;
                         response.set_content("<最新版本/>", "text/xml");
                     });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<html>not here</html>", "text/html");
        });
        m_server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/update/");
        });
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(2 * 1024 * 1024, 'x'), "text/xml");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    void TearDown() override
    {
        m_server.stop();
        m_thread.join();
    }
    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    httplib::Request last()
    {
        std::lock_guard lock(m_mutex);
        return m_last;
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    httplib::Request m_last;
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
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    FetchLimits limits;
    limits.totalTimeout = 300ms;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(fetchManifest(url, limits), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ::close(fd);
}

TEST(ManifestFetch, RefusedConnectionGivesNothing)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd); // the port is free now, so nothing listens there
    EXPECT_EQ(fetchManifest("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"),
              "");
}

} // namespace

#include "UpdateServer.h"

#include "support/GbkText.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace lumora::test {

UpdateServer::UpdateServer()
{
    httplib::Server& routes = m_server.server();
    routes.Get("/update/", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(m_manifest, "text/xml");
    });
    routes.Get("/pkg.zip", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(m_package, "application/zip");
    });
    routes.Get("/truncated.zip", [this](const httplib::Request&, httplib::Response& res) {
        const std::size_t half = m_package.size() / 2;
        res.set_content_provider(
            m_package.size(), "application/zip",
            [this, half](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                if (offset >= half)
                    return false; // drops the connection
                sink.write(m_package.data() + offset, std::min(length, half - offset));
                return true;
            });
    });
    routes.Get("/slow.zip", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            m_package.size(), "application/zip",
            [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (!sink.write(m_package.data() + offset, std::min<std::size_t>(length, 1024))) {
                    m_slowAbandoned = true;
                    return false;
                }
                return true;
            });
    });
    m_server.start();
}

std::string UpdateServer::address(const std::string& path) const
{
    return m_server.url(path);
}

void UpdateServer::setManifest(const std::string& utf8)
{
    m_manifest = toGbk(utf8);
}

void UpdateServer::setPackage(const std::string& bytes)
{
    m_package = bytes;
}

} // namespace lumora::test

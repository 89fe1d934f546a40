#include "UpdateServer.h"

#include <httplib.h>
#include <iconv.h>

#include <stdexcept>

namespace lumora::test {

std::string toGbk(const std::string& utf8)
{
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1))
        throw std::runtime_error("not convertible to GBK");
    out.resize(out.size() - outLeft);
    return out;
}

UpdateServer::UpdateServer() : m_server(std::make_unique<httplib::Server>())
{
    m_server->Get("/update/", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(m_manifest, "text/xml");
    });
    m_server->Get("/pkg.zip", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(m_package, "application/zip");
    });
    m_server->Get("/truncated.zip", [this](const httplib::Request&, httplib::Response& res) {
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
    m_server->Get("/slow.zip", [this](const httplib::Request&, httplib::Response& res) {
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
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

UpdateServer::~UpdateServer()
{
    m_server->stop();
    m_thread.join();
}

std::string UpdateServer::address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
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

#pragma once

#include "support/LocalHttpServer.h"

#include <atomic>
#include <string>

namespace lumora::test {

// An update server on 127.0.0.1: the manifest at /update/ (sent as GBK) and
// packages at /pkg.zip, /truncated.zip (the connection drops half way) and
// /slow.zip (1 KiB every 20 ms).
class UpdateServer
{
public:
    UpdateServer();

    std::string address(const std::string& path) const;

    // Manifest text in UTF-8; served converted to GBK.
    void setManifest(const std::string& utf8);
    void setPackage(const std::string& bytes);

    // True once a client of /slow.zip went away before the end.
    bool slowTransferAbandoned() const { return m_slowAbandoned.load(); }

private:
    std::string m_manifest;
    std::string m_package;
    std::atomic<bool> m_slowAbandoned{false};
    LocalHttpServer m_server; // last: stopped before the members it serves go
};

} // namespace lumora::test

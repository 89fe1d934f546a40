// SPDX-License-Identifier: GPL-3.0-or-later
// https against local TLS servers: one whose certificate a test authority
// signed (the test trusts that authority through the CA-file setting), one
// self-signed, one signed for another name. Verification is never turned off.
#include "updater/core/DownloadProfile.h"
#include "updater/core/Downloader.h"
#include "updater/core/ManifestFetcher.h"

#include "support/LocalHttpServer.h"
#include "support/TestCertificates.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>

namespace fs = std::filesystem;
using namespace lumora::update;
using namespace std::chrono_literals;

namespace {

using lumora::test::Certificate;
using lumora::test::makeCertificate;

std::string randomBytes(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

class TlsServers : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        makeCertificate(s_authority, "Lumora test authority", nullptr, nullptr, true);
        makeCertificate(s_trusted, "127.0.0.1", "IP:127.0.0.1", &s_authority, false);
        makeCertificate(s_selfSigned, "127.0.0.1", "IP:127.0.0.1", nullptr, false);
        makeCertificate(s_otherName, "other.example", "DNS:other.example", &s_authority, false);
        const fs::path dir = lumora::test::freshDirectory(LUMORA_TEST_TMP, "authority");
        s_caFile = (dir / "ca.pem").string();
        lumora::test::writePem(s_authority, s_caFile);
    }

    // An https server on 127.0.0.1 with that certificate, serving the package
    // (ranges included) and a manifest.
    std::unique_ptr<lumora::test::LocalHttpServer> serve(const Certificate& certificate)
    {
        auto server = std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key);
        EXPECT_TRUE(server->is_valid());
        server->Get("/package.zip", [this](const httplib::Request&, httplib::Response& response) {
            ++m_answered;
            response.set_content(m_package, "application/zip");
        });
        server->Get("/update/", [this](const httplib::Request&, httplib::Response& response) {
            ++m_answered;
            response.set_content("<最新版本/>", "text/xml");
        });
        auto local = std::make_unique<lumora::test::LocalHttpServer>(std::move(server));
        local->start();
        return local;
    }

    DownloadOutcome download(const std::string& url, const fs::path& save, int& retries)
    {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        TaskParam param = packageDownload(url, save.string());
        param.caFile = s_caFile;
        param.eventCallback = [&](const DownloadEvent& event, Downloader&) {
            std::lock_guard lock(mutex);
            retries += event.type == DownloadEventType::ConnectionRetry ? 1 : 0;
            done = done || event.type == DownloadEventType::TaskEnded;
            ended.notify_all();
            return 0;
        };
        Downloader downloader;
        downloader.setRetryPolicy(10ms, 3);
        EXPECT_TRUE(downloader.addTask(param));
        {
            std::unique_lock lock(mutex);
            EXPECT_TRUE(ended.wait_for(lock, 30s, [&] { return done; }));
        }
        downloader.release();
        return downloader.outcome();
    }

    fs::path saveDir(const std::string& name)
    {
        return lumora::test::freshDirectory(LUMORA_TEST_TMP, name);
    }

    static inline Certificate s_authority, s_trusted, s_selfSigned, s_otherName;
    static inline std::string s_caFile;
    const std::string m_package = randomBytes(300000);
    std::atomic<int> m_answered{0};
};

TEST_F(TlsServers, TrustedAuthorityServesThePackageAndTheManifest)
{
    const auto server = serve(s_trusted);
    const fs::path save = saveDir("trusted") / "temp.zip";
    int retries = 0;
    const DownloadOutcome outcome = download(server->url("/package.zip"), save, retries);
    EXPECT_TRUE(outcome.complete) << outcome.message;
    EXPECT_EQ(retries, 0);
    EXPECT_TRUE(lumora::test::readFile(save) == m_package) << "file differs from the package";
    EXPECT_EQ(m_answered, 5) << "five ranges over https";

    FetchLimits limits;
    limits.caFile = s_caFile;
    EXPECT_EQ(fetchManifest(server->url("/update/"), limits), "<最新版本/>");
    EXPECT_EQ(fetchManifest(server->url("/update/")), "") << "the system's store must not trust it";
}

TEST_F(TlsServers, CertificateThatDoesNotVerifyEndsTheDownloadAtOnce)
{
    for (const Certificate* certificate : {&s_selfSigned, &s_otherName}) {
        const auto server = serve(*certificate);
        const fs::path save = saveDir("untrusted") / "temp.zip";
        int retries = 0;
        const DownloadOutcome outcome = download(server->url("/package.zip"), save, retries);
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.error, DownloadError::CertificateRejected);
        EXPECT_EQ(outcome.message, "服务器的证书未通过验证");
        EXPECT_EQ(retries, 0) << "a certificate that fails is not tried again";
        EXPECT_FALSE(fs::exists(save));

        FetchLimits limits;
        limits.caFile = s_caFile;
        EXPECT_EQ(fetchManifest(server->url("/update/"), limits), "");
        EXPECT_EQ(m_answered, 0);
        // The server itself works for a client that does not check it.
        httplib::SSLClient careless("127.0.0.1", server->port());
        careless.enable_server_certificate_verification(false);
        const auto result = careless.Get("/update/");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        m_answered = 0;
    }
}

} // namespace

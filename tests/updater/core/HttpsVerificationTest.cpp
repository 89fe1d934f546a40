#include "updater/core/Downloader.h"
#include "updater/core/ManifestFetcher.h"

#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace lumora::update;
using namespace std::chrono_literals;

namespace {

// An https server whose self-signed certificate no trusted authority vouches for.
class UntrustedServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_key = EVP_EC_gen("P-256");
        m_cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(m_cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(m_cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(m_cert), 3600);
        X509_set_pubkey(m_cert, m_key);
        X509_NAME* name = X509_get_subject_name(m_cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(m_cert, name);
        X509_sign(m_cert, m_key, EVP_sha256());

        auto server = std::make_unique<httplib::SSLServer>(m_cert, m_key);
        ASSERT_TRUE(server->is_valid());
        server->Get("/.*", [this](const httplib::Request&, httplib::Response& response) {
            ++m_answered;
            response.set_content(std::string(100000, 'x'), "application/zip");
        });
        m_server = std::make_unique<lumora::test::LocalHttpServer>(std::move(server));
        m_server->start();
    }
    void TearDown() override
    {
        m_server.reset();
        X509_free(m_cert);
        EVP_PKEY_free(m_key);
    }
    std::string url(const std::string& path) const { return m_server->url(path); }

    EVP_PKEY* m_key = nullptr;
    X509* m_cert = nullptr;
    std::unique_ptr<lumora::test::LocalHttpServer> m_server;
    std::atomic<int> m_answered{0};
};

TEST_F(UntrustedServer, ManifestIsNotTakenFromIt)
{
    EXPECT_EQ(fetchManifest(url("/update/")), "");
    EXPECT_EQ(m_answered, 0);

    // The server itself works for a client that does not check it.
    httplib::SSLClient careless("127.0.0.1", m_server->port());
    careless.enable_server_certificate_verification(false);
    const auto result = careless.Get("/update/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

TEST_F(UntrustedServer, PackageIsNotTakenFromIt)
{
    const fs::path dir = fs::path(LUMORA_TEST_TMP) / "untrusted";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    TaskParam param;
    param.url = url("/package.zip");
    param.savePath = (dir / "temp.zip").string();
    param.connectionCount = 5;
    param.eventCallback = [&](const DownloadEvent& event, Downloader&) {
        if (event.type == DownloadEventType::TaskEnded) {
            std::lock_guard lock(mutex);
            done = true;
            ended.notify_all();
        }
        return 0;
    };
    Downloader downloader;
    downloader.setRetryPolicy(10ms, 1);
    ASSERT_TRUE(downloader.addTask(param));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(ended.wait_for(lock, 30s, [&] { return done; }));
    }
    downloader.release();
    EXPECT_FALSE(downloader.outcome().complete);
    EXPECT_FALSE(fs::exists(dir / "temp.zip"));
    EXPECT_EQ(m_answered, 0);
}

} // namespace

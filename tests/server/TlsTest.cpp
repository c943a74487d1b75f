/*
 * Checks the game server over HTTPS with throwaway certificates: a client that trusts the server's
 * certificate gets answers, while one that trusts another certificate and one that speaks plain
 * HTTP get none. A second test checks that a server whose certificate files do not exist refuses
 * to start and gives an error.
 */
#include <gtest/gtest.h>

#include "protocol/WireEnvelope.h"
#include "server/ServerHarness.h"
#include "support/TestCertificate.h"

namespace servertest {
namespace {

TEST(TlsTest, ServesHttpsThatAVerifyingClientAccepts) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("tls");
    const TestCertificate mine = TestCertificate::create(dir / "mine");
    const TestCertificate other = TestCertificate::create(dir / "other");
    ServerHarness harness([&](server::ServerConfig& config) {
        config.tlsCertFile = mine.certFile;
        config.tlsKeyFile = mine.keyFile;
    });
    // rfind with position 0 can match only at the start, so this tests the prefix; the port after
    // it varies.
    EXPECT_EQ(harness.gameServer().baseUrl().rfind("https://127.0.0.1:", 0), 0u);

    const std::string url = "https://127.0.0.1:" + std::to_string(harness.gameServer().port());
    auto trusting = std::make_unique<httplib::Client>(url);
    // The certificate is self-signed, so it serves as its own authority.
    trusting->set_ca_cert_path(mine.certFile.c_str());
    trusting->enable_server_certificate_verification(true);
    TestClient c(std::move(trusting), ServerHarness::kCipherKey);
    EXPECT_EQ(c.connect("device-tls").status(), 0);
    EXPECT_EQ(c.call("getUserInfo").status(), 0);

    auto doubting = std::make_unique<httplib::Client>(url);
    // Both certificates are made for the same address, so it is the differing key that makes
    // verification fail here.
    doubting->set_ca_cert_path(other.certFile.c_str());
    doubting->enable_server_certificate_verification(true);
    TestClient refused(std::move(doubting), ServerHarness::kCipherKey);
    // An HTTP status of 0 means the transfer itself failed; a refusal by the game would arrive
    // with a status and an answer.
    EXPECT_EQ(refused.connect("device-tls2").http, 0);

    httplib::Client plain("127.0.0.1", harness.gameServer().port());
    EXPECT_FALSE(plain.Get("/mobile/0007/version.txt"));
    std::filesystem::remove_all(dir);
}

TEST(TlsTest, AMissingCertificateStopsTheStart) {
    server::ServerConfig config;
    config.cipherKey = ServerHarness::kCipherKey;
    config.tlsCertFile = "/nonexistent/cert.pem";
    config.tlsKeyFile = "/nonexistent/key.pem";
    server::GameServer gameServer(config);
    std::string error;
    EXPECT_FALSE(gameServer.start(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(gameServer.isRunning());
}

}  // namespace
}  // namespace servertest

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>

#include "protocol/WireEnvelope.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

// A self-signed certificate for 127.0.0.1, written as PEM files.
void makeCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] :
         {std::pair<int, const char*>{NID_subject_alt_name, "IP:127.0.0.1"},
          {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(certFile.c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST(TlsTest, ServesHttpsThatAVerifyingClientAccepts) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("tls");
    makeCertificate(dir / "cert.pem", dir / "key.pem");
    makeCertificate(dir / "other.pem", dir / "other-key.pem");
    ServerHarness harness([&](server::ServerConfig& config) {
        config.tlsCertFile = (dir / "cert.pem").string();
        config.tlsKeyFile = (dir / "key.pem").string();
    });
    EXPECT_EQ(harness.gameServer().baseUrl().rfind("https://127.0.0.1:", 0), 0u);

    const std::string url = "https://127.0.0.1:" + std::to_string(harness.gameServer().port());
    auto trusting = std::make_unique<httplib::Client>(url);
    trusting->set_ca_cert_path((dir / "cert.pem").c_str());
    trusting->enable_server_certificate_verification(true);
    TestClient c(std::move(trusting), ServerHarness::kCipherKey);
    EXPECT_EQ(c.connect("device-tls").status(), 0);
    EXPECT_EQ(c.call("getUserInfo").status(), 0);

    auto doubting = std::make_unique<httplib::Client>(url);
    doubting->set_ca_cert_path((dir / "other.pem").c_str());
    doubting->enable_server_certificate_verification(true);
    TestClient refused(std::move(doubting), ServerHarness::kCipherKey);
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

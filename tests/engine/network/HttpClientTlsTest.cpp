/*
 * Checks how HttpClient treats TLS peers by sending real requests to a local HTTPS server that has
 * a self-signed certificate. Each test goes through get(), which sends one request and runs
 * director frames until the response callback has fired. The fixture's client starts without a CA
 * file, so tests that need the certificate accepted call setSslCaFile() before get().
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/network/HttpClient.h"
#include "engine/network/MainThreadPump.h"
#include "engine/network/TempDir.h"
#include "engine/network/TestHttpServer.h"
#include "support/EngineTest.h"
#include "support/TestCertificate.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// A local HTTPS server with its own self-signed certificate.
class HttpClientTlsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The certificate files must be on disk before the server is built, because the server is
        // given their paths.
        cert = TestCertificate::create(dir.path());
        server = std::make_unique<TestHttpServer>(cert.certFile, cert.keyFile);
        server->routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure hi", "text/plain");
        });
        server->start();
        client = std::make_unique<HttpClient>();
    }
    void TearDown() override {
        // Reverse of SetUp(): the client goes first, while the server it talks to still exists.
        client.reset();
        server.reset();
        EngineTest::TearDown();
    }

    using RefPtrResponse = engine::RefPtr<HttpResponse>;

    RefPtrResponse get(const std::string& url) {
        RefPtrResponse answer;
        auto req = HttpRequest::create();
        req->setUrl(url);
        // The RefPtr holds the response past the end of the callback, so tests can read it after
        // get() returns.
        req->setResponseCallback([&](HttpClient*, HttpResponse* res) { answer = res; });
        client->send(req);
        // A timeout records a failure but does not leave get(), which then returns null. That is
        // why the tests assert the pointer before using it.
        EXPECT_TRUE(pumpUntil([&] { return answer.get() != nullptr; }));
        return answer;
    }

    TempDir dir;
    TestCertificate cert;
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<HttpClient> client;
};

TEST_F(HttpClientTlsTest, UnknownCertificateIsRefused) {
    auto res = get(server->url("/hello"));
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->isSucceed());
    // Code 0 with an empty body shows that no HTTP answer was taken from the server; an error page
    // would carry a status code.
    EXPECT_EQ(res->getResponseCode(), 0);
    EXPECT_TRUE(res->getResponseData().empty());
    EXPECT_FALSE(res->getErrorBuffer().empty());
}

TEST_F(HttpClientTlsTest, AddedCaFileMakesTheLocalServerTrusted) {
    client->setSslCaFile(cert.certFile);
    auto res = get(server->url("/hello"));
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->isSucceed()) << res->getErrorBuffer();
    EXPECT_EQ(res->getResponseDataString(), "secure hi");
}

TEST_F(HttpClientTlsTest, TrustedCertificateForAnotherHostIsStillRefused) {
    client->setSslCaFile(cert.certFile);
    auto res = get("https://localhost:" + std::to_string(server->port()) + "/hello");
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->isSucceed());
    EXPECT_FALSE(res->getErrorBuffer().empty());
}

TEST_F(HttpClientTlsTest, ASecureAddressNeverRedirectsToAPlainOne) {
    TestHttpServer plain;
    plain.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain hi", "text/plain");
    });
    plain.start();
    // The address holds the port, which is known only after plain.start().
    std::string target = plain.url("/hello");
    server->routes().Get("/to-plain", [target](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(target);
    });
    server->routes().Get("/to-secure", [](const httplib::Request&, httplib::Response& res) {
        // A relative target keeps the scheme and host, so this redirect stays on HTTPS. It shows
        // that the refusal above comes from the change of scheme and not from redirects being off.
        res.set_redirect("/hello");
    });
    client->setSslCaFile(cert.certFile);

    auto refused = get(server->url("/to-plain"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->isSucceed());
    // Checked apart from the status, so a response marked as failed that still carried the plain
    // server's text would be caught.
    EXPECT_NE(refused->getResponseDataString(), "plain hi");

    auto followed = get(server->url("/to-secure"));
    ASSERT_TRUE(followed);
    EXPECT_TRUE(followed->isSucceed()) << followed->getErrorBuffer();
    EXPECT_EQ(followed->getResponseDataString(), "secure hi");
}

TEST_F(HttpClientTlsTest, UnreadableCaFileFailsInsteadOfTrustingAnything) {
    client->setSslCaFile((dir / "missing.pem").string());
    auto res = get(server->url("/hello"));
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->isSucceed());
    EXPECT_FALSE(res->getErrorBuffer().empty());
}

/*
 * Sends real requests from the HTTP client to a local server and checks what the callback
 * receives, on which thread and how often. request() builds a request that copies its answer into
 * an Outcome, and fetch() sends it, pumps the main thread until the answer arrives and confirms
 * that no second one follows. Answers are delivered through that pump, so nothing calls back while
 * a test is not pumping. Tests on cancelling and destruction hold the server at /stall, act while
 * the transfer is open, then release it.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <thread>

#include "engine/network/MainThreadPump.h"
#include "engine/network/SilentListener.h"
#include "engine/network/TestHttpServer.h"
#include "support/EngineTest.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::RefPtr;

namespace {

struct Outcome {
    int calls = 0;
    bool succeed = false;
    // Starts at -1 because 0 is a real result, reported when no status was received.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::string answerHeader;
    bool onMainThread = false;
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Header names the client sent; cpp-httplib adds its own address entries, left out here.
std::set<std::string> sentHeaderNames(const httplib::Headers& headers) {
    std::set<std::string> names;
    for (const auto& [name, value] : headers) {
        if (name.find("_ADDR") == std::string::npos && name.find("_PORT") == std::string::npos) {
            names.insert(lower(name));
        }
    }
    return names;
}

}  // namespace

class HttpClientTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mainThread = std::this_thread::get_id();
        auto& r = server.routes();
        r.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_header("X-Answer", "42");
            res.set_content("hi", "text/plain");
        });
        r.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(req.body, "text/plain");
        });
        r.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        r.Get("/short", [](const httplib::Request&, httplib::Response& res) {
            // Promises 1000 bytes, sends 10, then drops the connection.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call has offset 0 and writes ten bytes. The
                                         // next has offset 10 and returns false, which ends the
                                         // connection 990 bytes short of the promise.
                                         if (offset > 0) {
                                             return false;
                                         }
                                         sink.write("0123456789", 10);
                                         return true;
                                     });
        });
        r.Get("/stall", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            server.stall(std::chrono::seconds(20));
            res.set_content("late", "text/plain");
        });
        r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(10000, 'b'), "text/plain");
        });
        r.Get("/redirect",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        r.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            // Two bytes a second: never slow enough for the read time-out.
            res.set_chunked_content_provider(
                "text/plain", [](size_t offset, httplib::DataSink& sink) {
                    // At two bytes a second the full 200 would take about 100 seconds, so a client
                    // without an overall limit would keep waiting.
                    if (offset >= 200) {
                        sink.done();
                        return true;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    return sink.write("x", 1);
                });
        });
        r.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Long enough for a test to reset the director before the answer comes in.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("slow", "text/plain");
        });
        r.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.start();
        client = std::make_unique<HttpClient>();
    }
    void TearDown() override {
        // Both clients go before the engine is torn down, as they deliver their answers through
        // it.
        client.reset();
        HttpClient::destroyInstance();
        EngineTest::TearDown();
    }

    // The callback writes to out by reference, so out must live until the answer has come or the
    // request can no longer call back. It also expects the fixture's own client, which makes it
    // unfit for requests sent through the shared instance.
    RefPtr<HttpRequest> request(const std::string& url, Outcome& out,
                                HttpRequest::Type type = HttpRequest::Type::GET) {
        auto req = HttpRequest::create();
        req->setUrl(url);
        req->setRequestType(type);
        req->setResponseCallback([this, &out](HttpClient* c, HttpResponse* res) {
            EXPECT_EQ(c, client.get());
            ++out.calls;
            out.onMainThread = std::this_thread::get_id() == mainThread;
            out.succeed = res->isSucceed();
            out.code = res->getResponseCode();
            out.body = res->getResponseDataString();
            out.error = res->getErrorBuffer();
            out.tag = res->getHttpRequest()->getTag();
            // Asked for in lower case although the server sends "X-Answer", so the lookup has to
            // ignore case.
            out.answerHeader = res->getResponseHeader("x-answer");
        });
        return req;
    }

    // Sends and waits for the one answer; a few more frames show no second call comes.
    Outcome fetch(const RefPtr<HttpRequest>& req, Outcome& out) {
        // The Outcome must be fresh: the wait ends as soon as calls is above zero, and one that
        // had been used before would end it at once.
        client->send(req);
        EXPECT_TRUE(pumpUntil([&] { return out.calls > 0; }));
        pumpFor(std::chrono::milliseconds(30));
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(client->getPendingCount(), 0u);
        return out;
    }

    TestHttpServer server;
    std::unique_ptr<HttpClient> client;
    std::thread::id mainThread;
};

TEST_F(HttpClientTest, GetDeliversBodyStatusHeadersAndTagOnTheMainThread) {
    Outcome out;
    auto req = request(server.url("/hello"), out);
    req->setTag("greeting");
    fetch(req, out);
    EXPECT_TRUE(out.onMainThread);
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.code, 200);
    EXPECT_EQ(out.body, "hi");
    EXPECT_EQ(out.answerHeader, "42");
    EXPECT_EQ(out.tag, "greeting");
    EXPECT_TRUE(out.error.empty());
    ASSERT_EQ(server.seen().size(), 1u);
    // Compares the exact set, so a header added by the client on its own would fail here.
    EXPECT_EQ(sentHeaderNames(server.seen()[0].headers), (std::set<std::string>{"host", "accept"}));
}

TEST_F(HttpClientTest, PostSendsTheBodyWithLibcurlsDefaultHeadersPlusTheCallersOwn) {
    Outcome plain;
    auto req = request(server.url("/echo"), plain, HttpRequest::Type::POST);
    // The escapes %2B and %00 have to arrive as written, neither decoded nor encoded again.
    req->setRequestData("params=a%2Bb%00&x=1");
    fetch(req, plain);
    EXPECT_TRUE(plain.succeed);
    EXPECT_EQ(plain.body, "params=a%2Bb%00&x=1");

    Outcome extra;
    auto withHeader = request(server.url("/echo"), extra, HttpRequest::Type::POST);
    // The length of 7 is given because the text holds a zero byte. Built from the literal alone,
    // the string would end after "bin".
    withHeader->setRequestData(std::string("bin\0ary", 7));
    withHeader->setHeaders({"X-Extra: yes"});
    fetch(withHeader, extra);
    EXPECT_EQ(extra.body, std::string("bin\0ary", 7));

    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    std::set<std::string> defaults{"host", "accept", "content-length", "content-type"};
    EXPECT_EQ(sentHeaderNames(seen[0].headers), defaults);
    defaults.insert("x-extra");
    EXPECT_EQ(sentHeaderNames(seen[1].headers), defaults);
}

TEST_F(HttpClientTest, ManyRequestsInFlightEachGetTheirOwnAnswer) {
    std::vector<Outcome> outs(6);
    for (std::size_t i = 0; i < outs.size(); ++i) {
        // Odd numbers ask for /hello directly and even ones get there through /redirect, so all
        // the bodies are "hi" and the tags alone tell the answers apart.
        auto req = request(server.url(i % 2 ? "/hello" : "/redirect"), outs[i]);
        req->setTag(std::to_string(i));
        client->send(req);
    }
    // Nothing has been pumped since the first send, so no answer can have been delivered and all
    // requests still count as pending.
    EXPECT_EQ(client->getPendingCount(), outs.size());
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(outs.begin(), outs.end(), [](const Outcome& o) { return o.calls; });
    }));
    for (std::size_t i = 0; i < outs.size(); ++i) {
        EXPECT_EQ(outs[i].calls, 1);
        EXPECT_EQ(outs[i].tag, std::to_string(i));
        EXPECT_EQ(outs[i].body, "hi") << "redirects are followed";
    }
}

// The url is a function because the server's port is known only while a test runs. An empty result
// asks the test to use the silent listener instead.
struct FailureCase {
    const char* name;
    std::function<std::string(TestHttpServer&)> url;
    int connectTimeout;
    int readTimeout;
    long code;
    std::string body;
};

class HttpClientFailureTest : public HttpClientTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailureTest, ReportsFailureOnceWithoutSuccess) {
    const FailureCase& c = GetParam();
    SilentListener silent;
    std::string url = c.url(server);
    if (url.empty()) {
        // The https scheme matters here: the TCP connection succeeds, and the client then waits
        // for a TLS handshake that never gets a reply.
        url = "https://127.0.0.1:" + std::to_string(silent.port()) + "/";
    }
    Outcome out;
    auto req = request(url, out);
    req->setConnectTimeout(c.connectTimeout);
    req->setReadTimeout(c.readTimeout);
    fetch(req, out);
    EXPECT_FALSE(out.succeed);
    // A received status is kept even though the request failed: the cut body still reports 200
    // with its ten bytes and the refused redirect reports 302. Where no answer came, the code is
    // 0.
    EXPECT_EQ(out.code, c.code);
    EXPECT_EQ(out.body, c.body);
    EXPECT_FALSE(out.error.empty());
    EXPECT_TRUE(out.onMainThread);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HttpClientFailureTest,
    ::testing::Values(
        FailureCase{"Http500", [](TestHttpServer& s) { return s.url("/fail"); }, 0, 0, 500, "boom"},
        FailureCase{"ConnectionRefused",
                    [](TestHttpServer&) {
                        return "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/";
                    },
                    0, 0, 0, ""},
        FailureCase{"TruncatedBody", [](TestHttpServer& s) { return s.url("/short"); }, 0, 0, 200,
                    "0123456789"},
        // The server holds its answer for 20 s; only the client's read time-out ends it.
        FailureCase{"ReadTimeout", [](TestHttpServer& s) { return s.url("/stall"); }, 0, 1, 0, ""},
        // A peer that accepts and never speaks stalls the TLS handshake.
        FailureCase{"ConnectTimeout", [](TestHttpServer&) { return std::string(); }, 1, 0, 0, ""},
        FailureCase{"FileUrl", [](TestHttpServer&) { return std::string("file:///etc/hostname"); },
                    0, 0, 0, ""},
        FailureCase{"RedirectToFile", [](TestHttpServer& s) { return s.url("/redirect-file"); }, 0,
                    0, 302, ""},
        FailureCase{"NotAUrl", [](TestHttpServer&) { return std::string("::not a url::"); }, 0, 0,
                    0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, AnswersPastTheSizeLimitFail) {
    // The body of 10000 bytes passes this limit. What had been received may still be handed over,
    // but no more than 1024 bytes of it.
    client->setMaxResponseSize(1024);
    Outcome out;
    fetch(request(server.url("/big"), out), out);
    EXPECT_FALSE(out.succeed);
    EXPECT_NE(out.error.find("larger"), std::string::npos) << out.error;
    EXPECT_LE(out.body.size(), 1024u);
}

TEST_F(HttpClientTest, ClientTimeOutsApplyToRequestsWithoutTheirOwn) {
    EXPECT_EQ(client->getTimeoutForConnect(), 60);
    EXPECT_EQ(client->getTimeoutForRead(), 60);
    // The request sets no time-out, so this one second applies and ends the wait long before the
    // server's 20 seconds.
    client->setTimeoutForRead(1);
    Outcome out;
    fetch(request(server.url("/stall"), out), out);
    EXPECT_FALSE(out.succeed);
    EXPECT_EQ(out.code, 0);
}

TEST_F(HttpClientTest, ATricklingPeerMeetsTheTransferDeadline) {
    EXPECT_EQ(client->getTimeoutForTransfer(), HttpClient::DEFAULT_TRANSFER_TIMEOUT);
    // A byte every half second keeps the read time-out from firing, so the limit on the whole
    // transfer has to end this one.
    client->setTimeoutForTransfer(1);
    Outcome out;
    fetch(request(server.url("/trickle"), out), out);
    EXPECT_FALSE(out.succeed);
    EXPECT_FALSE(out.error.empty());
}

TEST_F(HttpClientTest, AnAnswerArrivingAfterADirectorResetIsDroppedUnrun) {
    Outcome out;
    client->send(request(server.url("/slow"), out));
    engine::Director::reset();
    // Sets up the engine again after the reset, so that frames can be pumped. The 800 milliseconds
    // below outlast the 300 of /slow, so the late answer does arrive and is seen to be dropped.
    EngineTest::SetUp();
    pumpFor(std::chrono::milliseconds(800));
    EXPECT_EQ(out.calls, 0);
    // Requests sent to the new director are answered as usual.
    Outcome next;
    fetch(request(server.url("/hello"), next), next);
    EXPECT_TRUE(next.succeed);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    Outcome out;
    auto req = request(server.url("/stall"), out);
    client->send(req);
    // Without this wait the cancel might hit a request that has not left yet, and the open
    // transfer would go untested.
    ASSERT_TRUE(pumpUntil([&] { return server.seenCount("/stall") == 1; }));
    client->cancel(req);
    EXPECT_EQ(client->getPendingCount(), 0u);
    // A count of 1 is the test's own reference, so the client has let go of the request.
    EXPECT_EQ(req->getReferenceCount(), 1u);
    server.releaseStalls();
    pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(out.calls, 0);
}

TEST_F(HttpClientTest, DetachedHandlerIsSkippedAndTheRequestReleased) {
    Outcome out;
    auto req = request(server.url("/stall"), out);
    client->send(req);
    ASSERT_TRUE(pumpUntil([&] { return server.seenCount("/stall") == 1; }));
    // Clearing the handler does not cancel the transfer. The request runs to its end, leaves the
    // pending count and is released, with no call made.
    req->setResponseCallback(nullptr);
    server.releaseStalls();
    ASSERT_TRUE(pumpUntil([&] { return client->getPendingCount() == 0; }));
    EXPECT_EQ(out.calls, 0);
    EXPECT_EQ(req->getReferenceCount(), 1u);
}

TEST_F(HttpClientTest, DestroyingTheClientMidTransferDropsTheAnswer) {
    auto owner = std::make_shared<Outcome>();
    // The callback holds a weak pointer, so a late call finds the owner gone and fails the
    // assertion instead of writing to a destroyed Outcome.
    std::weak_ptr<Outcome> weak = owner;
    auto req = HttpRequest::create();
    req->setUrl(server.url("/stall"));
    req->setResponseCallback([weak](HttpClient*, HttpResponse*) {
        auto o = weak.lock();
        ASSERT_TRUE(o) << "called after its owner went away";
        ++o->calls;
    });
    client->send(req);
    ASSERT_TRUE(pumpUntil([&] { return server.seenCount("/stall") == 1; }));
    // The order matters: the client goes while the server still holds the answer, then the owner,
    // and only then is the answer let out.
    client.reset();
    owner.reset();
    server.releaseStalls();
    pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(req->getReferenceCount(), 1u);
}

TEST_F(HttpClientTest, SharedInstanceCanBeDestroyedAndMadeAgain) {
    HttpClient* first = HttpClient::getInstance();
    EXPECT_EQ(HttpClient::getInstance(), first);
    HttpClient::destroyInstance();
    // Not compared with first, since a new object may be given the same address as the destroyed
    // one.
    HttpClient* second = HttpClient::getInstance();
    int calls = 0;
    auto req = HttpRequest::create();
    req->setUrl(server.url("/hello"));
    req->setResponseCallback([&](HttpClient* c, HttpResponse* res) {
        // The callback must receive the shared instance, not the fixture's client, which is why
        // this request is built by hand.
        EXPECT_EQ(c, second);
        EXPECT_EQ(res->getResponseDataString(), "hi");
        ++calls;
    });
    second->send(req);
    EXPECT_TRUE(pumpUntil([&] { return calls == 1; }));
}

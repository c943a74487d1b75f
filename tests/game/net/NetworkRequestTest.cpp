/*
 * Tests single requests from the JSON they build, through the enciphered form body, to the way
 * their answers are judged. The transfer tests script a loopback endpoint, send a request
 * directly, run until its state leaves REQUEST_SENDING, and then compare recorded posts, callback
 * values, counters, popups and events. NetworkHandler is one shared instance holding the session
 * key, session state and failure counts, so a test that loops over several failing cases resets it
 * between them. A scripted reply has to be queued before the send that is meant to receive it.
 */
#include "net/NetworkRequest.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/EventNames.h"
#include "bridge/EncryptUtil.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/net/NetTest.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "protocol/UrlCoding.h"

namespace {

using nettest::ScriptedEndpoint;
using Reply = ScriptedEndpoint::Reply;

// Starts with a session key in place, because a failure without one moves the session to
// SESSION_NEEDS_LOGIN and would blur what a test measures. The two listeners turn engine events
// into the words "lost" and "restart" in events_, so a test can check which escalation ran and how
// many times.
class NetworkRequestTest : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        useServer(endpoint.baseUrl());
        handler()->setSessionKey("key-1");
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->addCustomEventListener(EVENT_LOST_CONNECT,
                                       [this](engine::EventCustom*) { events_.push_back("lost"); });
        events->addCustomEventListener(EVENT_LOST_CONNECT_RETRY, [this](engine::EventCustom*) {
            events_.push_back("restart");
        });
    }
    static NetworkHandler* handler() { return NetworkHandler::getInstance(); }

    // Sends a request directly and runs until its transfer is over.
    engine::RefPtr<NetworkRequest> sendAndWait(const std::string& command) {
        // Folds both callback arguments into one number: the packet_status when there is one, -1
        // for an accepted answer without it, -2 when ok is false. An answer of
        // {"packet_status":200} is stored as 200. No call at all leaves the vector empty, which is
        // a different result from -1.
        auto r = NetworkRequest::create(command, [this](bool ok, rapidjson::Document& answer) {
            answers.push_back(ok ? answer.IsObject() && answer.HasMember("packet_status")
                                       ? answer["packet_status"].GetInt()
                                       : -1
                                 : -2);
        });
        r->send();
        // EXPECT is needed here because the ASSERT macros return without a value, which a function
        // returning a RefPtr cannot do.
        EXPECT_TRUE(runUntil([&] { return r->getState() != REQUEST_SENDING; }));
        return r;
    }

    ScriptedEndpoint endpoint;
    std::vector<int> answers;
    std::vector<std::string> events_;
};

TEST_F(NetworkRequestTest, WireCarriesCallerMembersThenTheFiveAndTheRequestIdInOrder) {
    struct Case {
        std::string command;
        std::vector<std::pair<std::string, std::string>> params;
        std::string store;
        std::string expected;
    };
    // The '@' stands for the request id, which is not known until the request exists. The
    // getDailyStamp case shows that a caller's member is kept beside a built-in one of the same
    // name: "ver" goes out first as "1" and again as "5".
    const std::vector<Case> cases = {
        {"postItemUnlock",
         {},
         "",
         R"({"cmd":"postItemUnlock","sessionkey":"key-1",)"
         R"("version":"1.4.2","ver":"5","api_version":"5",)"
         R"("devicetype":"3","requestid":"@"})"},
        {"login",
         {{"userid", "u1"}, {"userkey", "k1"}},
         "amazon",
         R"({"cmd":"login","userid":"u1","userkey":"k1","sessionkey":"key-1",)"
         R"("version":"1.4.2","ver":"5","api_version":"5","devicetype":"4",)"
         R"("requestid":"@"})"},
        {"postNickName",
         {{"nickname", "Zoë \"日本\""}},
         "onestore",
         R"({"cmd":"postNickName","nickname":"Zoë \"日本\"","sessionkey":"key-1",)"
         R"("version":"1.4.2","ver":"5","api_version":"5","devicetype":"6",)"
         R"("requestid":"@"})"},
        {"getDailyStamp",
         {{"ver", "1"}},
         "googleplay",
         R"({"cmd":"getDailyStamp","ver":"1","sessionkey":"key-1",)"
         R"("version":"1.4.2","ver":"5","api_version":"5","devicetype":"3",)"
         R"("requestid":"@"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The store decides devicetype, so it is set before the request is created and sent.
        host->store = c.store;
        const std::size_t before = endpoint.count();
        auto r = NetworkRequest::create(c.command, nullptr);
        for (const auto& [name, value] : c.params) {
            r->addParams(name, value);
        }
        r->send();
        ASSERT_TRUE(runUntil([&] { return r->getState() != REQUEST_SENDING; }));
        ASSERT_EQ(endpoint.count(), before + 1);
        std::string expected = c.expected;
        // Replaces the first '@' only, which is enough because no expected text contains another
        // one.
        expected.replace(expected.find('@'), 1, r->getRequestId());
        EXPECT_EQ(endpoint.received().back().json, expected);
        // The request keeps the text it sent, so its own JSON after the transfer equals what the
        // endpoint deciphered.
        EXPECT_EQ(r->getParamsJson(), expected);
    }
}

TEST_F(NetworkRequestTest, DeviceTypeFollowsTheStore) {
    // The match is exact and case-sensitive. "Amazon" is not "amazon" and falls to "3", as do the
    // empty name and "googleplay".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"amazon", "4"}, {"onestore", "6"}, {"", "3"}, {"googleplay", "3"}, {"Amazon", "3"}};
    for (const auto& [store, type] : cases) {
        EXPECT_EQ(NetworkRequest::deviceTypeFor(store), type) << store;
    }
}

TEST_F(NetworkRequestTest, BodyIsTheFormFieldWithLowerCaseEncodedCipherText) {
    // Escapes must use lower-case hex digits: "%2b" matches and "%2B" does not. A bare "+" is
    // refused too, since form decoding commonly reads it as a space.
    const std::regex allowed("params=([A-Za-z0-9._~-]|%[0-9a-f]{2})+");
    bool sawEscape = false;
    // Whether a cipher text needs escaping depends on its bytes, so one sample might contain no
    // '%' at all. Varying n gives twenty different plain texts.
    for (int i = 0; i < 20; ++i) {
        const std::string json = R"({"cmd":"x","n":")" + std::to_string(i) + R"("})";
        const std::string body = NetworkRequest::makeBody(json);
        ASSERT_TRUE(std::regex_match(body, allowed)) << body;
        sawEscape = sawEscape || body.find('%') != std::string::npos;
        // The first 7 characters are "params=", so the rest is the encoded cipher text. Decoding
        // and then deciphering it must give back the JSON exactly.
        auto cipherText = protocol::UrlCoding::decode(body.substr(7), false);
        ASSERT_TRUE(cipherText.has_value());
        EXPECT_EQ(EncryptUtil::decrypt(*cipherText), json);
    }
    EXPECT_TRUE(sawEscape);  // base64 "+", "/" or "=" turned up in twenty cipher texts
}

TEST_F(NetworkRequestTest, CipherRoundTripsAndRefusesForeignText) {
    for (const std::string& text :
         std::vector<std::string>{"", "{}", R"({"cmd":"ünïcödé ✓"})", std::string(5000, 'x')}) {
        const std::string sealed = EncryptUtil::encrypt(text);
        EXPECT_NE(sealed, text);
        EXPECT_EQ(EncryptUtil::decrypt(sealed), text);
    }
    std::string sealed = EncryptUtil::encrypt("secret");
    // Picks a replacement that differs from the character already there, so the text is sure to
    // change: an 'A' becomes 'B', anything else becomes 'A'.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    // Refusal is reported as an empty string, which is also what an enciphered empty text
    // deciphers to. The plain text here is therefore non-empty, so that "" can only mean refusal.
    EXPECT_EQ(EncryptUtil::decrypt(sealed), "");
    const std::string underOurKey = EncryptUtil::encrypt("x");
    // The key is set through a static call and applies to later calls, so text sealed before the
    // change no longer opens.
    EncryptUtil::setKey("OTHERKEY");
    EXPECT_EQ(EncryptUtil::decrypt(underOurKey), "");
}

TEST_F(NetworkRequestTest, AnswersAreSortedByPacketStatus) {
    struct Case {
        const char* name;
        Reply reply;
        int answered;  // packet_status handed to the callback, or 0 calls when -1
        RequestState state;
        int failCount;
        std::vector<int> popups;
    };
    const auto json = [](const char* text) {
        Reply r;
        r.json = text;
        return r;
    };
    const auto raw = [](const char* text) {
        Reply r;
        r.json = text;
        r.raw = true;
        return r;
    };
    Reply http500;
    http500.httpStatus = 500;
    Reply http503 = http500;
    http503.httpStatus = 503;
    Reply dropped;
    dropped.drop = true;
    // Well-formed answers whose one member nests deeper than any answer does.
    const auto nested = [](int depth) {
        // A depth of 2 gives {"packet_status":0,"x":[[]]}. The status is valid at any depth, so
        // nesting alone decides whether the answer is accepted.
        return R"({"packet_status":0,"x":)" + std::string(depth, '[') + std::string(depth, ']') +
               "}";
    };
    const std::string deepAnswer = nested(70000);
    const std::string tooDeep = nested(JsonUtil::MAX_DEPTH);
    // The enclosing object counts as one level, so MAX_DEPTH - 1 arrays inside it reach the limit
    // exactly. One more array, as in tooDeep, goes past it.
    const std::string deepEnough = nested(JsonUtil::MAX_DEPTH - 1);
    // The rows fall into four outcomes. Integer statuses such as 0, 7 and 200 reach the callback
    // and finish the request. Status 100 drops the session key and puts the request back to
    // waiting without counting a failure. Statuses 400 and 500, unreadable answers and a lost body
    // count one failure and ask for a retry. HTTP 500 and 503 finish the request with a popup, no
    // callback and no counted failure.
    const std::vector<Case> cases = {
        {"nested 70000 deep", json(deepAnswer.c_str()), -1, REQUEST_RETRY, 1, {}},
        {"one level too deep", json(tooDeep.c_str()), -1, REQUEST_RETRY, 1, {}},
        {"deepest allowed", json(deepEnough.c_str()), 0, REQUEST_DONE, 0, {}},
        {"success", json(R"({"packet_status":0,"coin":5})"), 0, REQUEST_DONE, 0, {}},
        {"refusal 200", json(R"({"packet_status":200})"), 200, REQUEST_DONE, 0, {}},
        {"other value", json(R"({"packet_status":7})"), 7, REQUEST_DONE, 0, {}},
        {"expired", json(R"({"packet_status":100})"), -1, REQUEST_WAITING, 0, {}},
        {"server 400", json(R"({"packet_status":400})"), -1, REQUEST_RETRY, 1, {}},
        {"server 500", json(R"({"packet_status":500})"), -1, REQUEST_RETRY, 1, {}},
        {"string status", json(R"({"packet_status":"0"})"), -1, REQUEST_RETRY, 1, {}},
        {"float status", json(R"({"packet_status":0.5})"), -1, REQUEST_RETRY, 1, {}},
        {"no status", json(R"({"coin":5})"), -1, REQUEST_RETRY, 1, {}},
        {"array", json(R"([{"packet_status":0}])"), -1, REQUEST_RETRY, 1, {}},
        {"not json", json("packet_status: 0"), -1, REQUEST_RETRY, 1, {}},
        {"deep nesting", json(std::string(100000, '[').c_str()), -1, REQUEST_RETRY, 1, {}},
        {"empty body", raw(""), -1, REQUEST_RETRY, 1, {}},
        {"undecipherable", raw("%%not-a-cipher%%"), -1, REQUEST_RETRY, 1, {}},
        {"http 500", http500, -1, REQUEST_DONE, 0, {11}},
        {"http 503", http503, -1, REQUEST_DONE, 0, {11}},
        {"dropped answer", dropped, -1, REQUEST_RETRY, 1, {}},
    };
    recordPopups();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure count outlives a request. Left alone it would pass 1 after the second
        // failing row, and later rows could set off the escalation that the empty events_ check
        // rules out.
        handler()->clearFailures();
        // The expired row empties the key and changes the session state, so both are restored
        // before each row.
        handler()->setSessionKey("key-1");
        handler()->setSessionState(SESSION_READY);
        answers.clear();
        systemPopups.clear();
        endpoint.push(c.reply);
        auto r = sendAndWait("getUserInfo");
        EXPECT_EQ(r->getState(), c.state);
        // An answered value of -1 expects an empty vector, meaning the callback never ran, and not
        // a vector holding -1.
        EXPECT_EQ(answers, c.answered == -1 ? std::vector<int>{} : std::vector<int>{c.answered});
        EXPECT_EQ(handler()->getFailCount(), c.failCount);
        EXPECT_EQ(systemPopups, c.popups);
        // Only the expired row ends in REQUEST_WAITING, so the state is enough to tell which
        // session values to expect.
        const bool expired = c.state == REQUEST_WAITING;
        EXPECT_EQ(handler()->getSessionKey(), expired ? "" : "key-1");
        EXPECT_EQ(handler()->getSessionState(), expired ? SESSION_NEEDS_LOGIN : SESSION_READY);
        EXPECT_TRUE(events_.empty());
    }
}

TEST_F(NetworkRequestTest, TimeOutIsATransferFailure) {
    nettest::SilentEndpoint silent;
    useServer(silent.baseUrl());
    handler()->setSessionKey("key-1");
    // The timeout is static and not tied to one request, so it has to be lowered before the send.
    NetworkRequest::setTimeout(1);
    recordPopups();
    auto r = sendAndWait("getUserInfo");
    // No HTTP status arrives, so the outcome matches the dropped answer: a retry, one failure and
    // no popup. An HTTP 500 would have finished the request with a popup instead.
    EXPECT_EQ(r->getState(), REQUEST_RETRY);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(handler()->getFailCount(), 1);
    EXPECT_TRUE(systemPopups.empty());
}

TEST_F(NetworkRequestTest, AcceptedAnswerClearsTheCountersAndCallsBackOnce) {
    handler()->addFailCount();
    handler()->addFailCount();
    handler()->reconnect();
    // Confirms that the reconnect count is not zero beforehand; otherwise the zero checked after
    // the answer would prove nothing.
    ASSERT_EQ(handler()->getReconnectCount(), 1);
    auto r = sendAndWait("getUserInfo");
    // Nothing is queued, so the endpoint sends its fallback, whose default packet_status is 0.
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(handler()->getFailCount(), 0);
    EXPECT_EQ(handler()->getReconnectCount(), 0);
    // A late duplicate of the transfer is not delivered twice.
    frames(5);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NetworkRequestTest, ThrowingCallbackIsContained) {
    auto r = NetworkRequest::create("getUserInfo", [](bool, rapidjson::Document&) {
        throw std::runtime_error("handler failed");
    });
    r->send();
    ASSERT_TRUE(runUntil([&] { return r->getState() != REQUEST_SENDING; }));
    // The answer itself was accepted, so the request still ends as done. An exception leaving the
    // callback would unwind through runUntil and fail the test.
    EXPECT_EQ(r->getState(), REQUEST_DONE);
}

TEST_F(NetworkRequestTest, FailureWithoutSessionAsksForLoginExceptForTheSessionCommands) {
    Reply failing;
    failing.json = R"({"packet_status":500})";
    endpoint.setFallback(failing);
    handler()->setSessionKey("");
    sendAndWait("getUserInfo");
    EXPECT_EQ(handler()->getSessionState(), SESSION_NEEDS_LOGIN);

    // Clears the failure left by getUserInfo so that it does not count towards the attempts of
    // mobile/connect.
    handler()->clearFailures();
    // Starts from a state other than SESSION_NEEDS_LOGIN, so that a wrong request for login would
    // show.
    handler()->setSessionState(SESSION_SIGNING_IN);
    auto connect = NetworkRequest::create("mobile/connect", nullptr);
    connect->send();
    // Waits for REQUEST_DROPPED and not just for the end of the first transfer, because session
    // commands resend themselves after a failure.
    ASSERT_TRUE(runUntil([&] { return connect->getState() == REQUEST_DROPPED; }));
    EXPECT_EQ(handler()->getSessionState(), SESSION_SIGNING_IN);
}

TEST_F(NetworkRequestTest, SessionCommandsRetryAtOnceThenAskForRestart) {
    Reply failing;
    failing.json = R"({"packet_status":500})";
    endpoint.setFallback(failing);
    for (const char* command : {"login", "mobile/connect"}) {
        SCOPED_TRACE(command);
        // Both commands use the same handler. Without the reset, the failures of login would carry
        // over and shorten the run of mobile/connect.
        handler()->reset();
        events_.clear();
        const std::size_t before = endpoint.count();
        auto r = NetworkRequest::create(command, nullptr);
        r->send();
        ASSERT_TRUE(runUntil([&] { return r->getState() == REQUEST_DROPPED; }));
        // One send() leads to three posts: the first attempt and two retries made without the
        // test's help.
        EXPECT_EQ(endpoint.count() - before, 3u);
        EXPECT_EQ(events_, std::vector<std::string>{"restart"});
        EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 1);
        // Every attempt carried the five members once more, and the same request id.
        protocol::WireParams last = endpoint.received().back().params;
        // Sending appends its members to those already there. The last post is the third, so it
        // holds three copies where the first post held one.
        EXPECT_EQ(last.count("sessionkey"), 3u);
        EXPECT_EQ(last.count("devicetype"), 3u);
        EXPECT_EQ(last.count("requestid"), 3u);
        for (const auto& [name, value] : last.members()) {
            if (name == "requestid") {
                EXPECT_EQ(value, r->getRequestId());
            }
        }
    }
}

TEST_F(NetworkRequestTest, QueuedCommandsWaitForTheQueueAndEscalateOnTheThirdFailure) {
    Reply failing;
    failing.json = R"({"packet_status":400})";
    endpoint.setFallback(failing);
    auto r = NetworkRequest::create("getUserInfo", nullptr);
    // The test calls send() again for each attempt, in contrast to session commands. After attempt
    // 2, for example, the endpoint must have seen exactly two posts.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        r->send();
        ASSERT_TRUE(runUntil([&] { return r->getState() != REQUEST_SENDING; }));
        frames(10);  // nothing resends a request the queue does not hold
        EXPECT_EQ(endpoint.count(), static_cast<std::size_t>(attempt));
    }
    // The third failure raises the lost-connection event, yet the request stays ready for a retry
    // and is not dropped as a session command would be.
    EXPECT_EQ(r->getState(), REQUEST_RETRY);
    EXPECT_EQ(events_, std::vector<std::string>{"lost"});
    EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 1);
}

}  // namespace

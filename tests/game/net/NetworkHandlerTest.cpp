/*
 * Tests the request queue from end to end: requests go into NetworkHandler, frames or direct ticks
 * move it, and a scripted loopback endpoint decides how each post is answered. The fixture notes
 * answers in `answered` and connection events in `lost`, so a test can compare what was sent, what
 * was answered and what was reported. Tests that need exact tick counts call onCheckQueue
 * themselves; the others wait with runUntil, as answers arrive in real time.
 */
#include "net/NetworkHandler.h"

#include <gtest/gtest.h>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/net/NetTest.h"

namespace {

using nettest::ScriptedEndpoint;
using Reply = ScriptedEndpoint::Reply;

// The code goes into the packet, not the HTTP status: status(500) is sent as HTTP 200 with
// {"packet_status":500}.
Reply status(int packetStatus, int delayMs = 0) {
    Reply r;
    r.json = R"({"packet_status":)" + std::to_string(packetStatus) + "}";
    r.delayMs = delayMs;
    return r;
}

class NetworkHandlerTest : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        // The handler is made anew here, so the session key has to be set after this call. The
        // base SetUp has to come first, as it creates the director whose dispatcher takes the
        // listeners.
        useServer(endpoint.baseUrl());
        handler()->setSessionKey("key-1");
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->addCustomEventListener(EVENT_LOST_CONNECT,
                                       [this](engine::EventCustom*) { lost.push_back("lost"); });
        events->addCustomEventListener(EVENT_LOST_CONNECT_RETRY,
                                       [this](engine::EventCustom*) { lost.push_back("restart"); });
    }
    // Looked up on each call and not kept, because useServer replaces the instance.
    static NetworkHandler* handler() { return NetworkHandler::getInstance(); }

    // Queues a command whose answer is noted in `answered`.
    engine::RefPtr<NetworkRequest> queue(const std::string& command) {
        // A failed answer is noted as "failed getUserInfo", so it can't pass for a success in the
        // comparisons. The returned handle lets a test read or set the request's state.
        auto r = NetworkRequest::create(command, [this, command](bool ok, rapidjson::Document&) {
            answered.push_back(ok ? command : "failed " + command);
        });
        handler()->sendRequest(r);
        return r;
    }
    bool drained() { return !handler()->hasQueue(); }

    ScriptedEndpoint endpoint;
    std::vector<std::string> answered;
    std::vector<std::string> lost;
};

TEST_F(NetworkHandlerTest, QueuedRequestsGoOutOneAtATimeInOrder) {
    // The delay holds each post open for 150 ms, long enough for a second one sent too early to
    // show up in maxConcurrent().
    endpoint.setFallback(status(0, 150));
    queue("getUserInfo");
    queue("postItemUnlock");
    queue("getDailyStamp");
    EXPECT_EQ(endpoint.count(), 0u);  // nothing goes out before a tick
    EXPECT_EQ(handler()->getQueue().size(), 3u);
    ASSERT_TRUE(runUntil([&] { return answered.size() == 3 && drained(); }));
    const std::vector<std::string> order = {"getUserInfo", "postItemUnlock", "getDailyStamp"};
    EXPECT_EQ(endpoint.commands(), order);
    EXPECT_EQ(answered, order);
    EXPECT_EQ(endpoint.maxConcurrent(), 1);
}

TEST_F(NetworkHandlerTest, FailingFrontKeepsItsPlaceAndBlocksTheRest) {
    // Two failures, then the default fallback succeeds on the third post. That makes three posts
    // of the first command but one callback, and `lost` stays empty because the loss is reported
    // only after a third failure.
    endpoint.pushFor("getUserInfo", status(500));
    endpoint.pushFor("getUserInfo", status(400));
    queue("getUserInfo");
    queue("postItemUnlock");
    ASSERT_TRUE(runUntil([&] { return answered.size() == 2 && drained(); }));
    EXPECT_EQ(endpoint.commands(), (std::vector<std::string>{"getUserInfo", "getUserInfo",
                                                             "getUserInfo", "postItemUnlock"}));
    EXPECT_EQ(answered, (std::vector<std::string>{"getUserInfo", "postItemUnlock"}));
    EXPECT_TRUE(lost.empty());
}

TEST_F(NetworkHandlerTest, DroppedFrontEmptiesTheQueueAtTheNextTick) {
    // Dropping the front request also discards the one behind it: a single tick empties the queue,
    // and no callback runs for either.
    queue("getUserInfo")->setState(REQUEST_DROPPED);
    queue("postItemUnlock");
    handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    EXPECT_FALSE(handler()->hasQueue());
    // Two seconds of engine time, to show that nothing is sent late.
    frames(20);
    EXPECT_EQ(endpoint.count(), 0u);
    EXPECT_TRUE(answered.empty());
}

TEST_F(NetworkHandlerTest, ExpiredSessionIsRenewedAndTheRequestResentBeforeLaterOnes) {
    UserInfo::getInstance()->setUserId("social-1");  // no user key: renewal needs a connect
    // Status 100 makes the handler renew the session. The expected posts are the refused request,
    // the connect, the same request again, the second request, and a getUserInfoAll the test
    // didn't queue, which is why five posts go with two noted answers.
    endpoint.pushFor("getUserInfo", status(100));
    Reply connected;
    connected.json = R"({"packet_status":0,"sessionkey":"key-2","useridx":"9","stage":3,)"
                     R"("resource_version":"0007"})";
    endpoint.pushFor("mobile/connect", connected);
    queue("getUserInfo");
    queue("postItemUnlock");
    ASSERT_TRUE(runUntil([&] { return answered.size() == 2 && drained(); }));

    EXPECT_EQ(endpoint.commands(),
              (std::vector<std::string>{"getUserInfo", "mobile/connect", "getUserInfo",
                                        "postItemUnlock", "getUserInfoAll"}));
    EXPECT_EQ(answered, (std::vector<std::string>{"getUserInfo", "postItemUnlock"}));
    EXPECT_EQ(handler()->getSessionKey(), "key-2");
    EXPECT_EQ(handler()->getSessionState(), SESSION_READY);

    // The resend carries the five members twice, the later copy with the new session.
    const auto resent = endpoint.received()[2].params.members();
    const std::string id = endpoint.received()[2].params.get("requestid");
    EXPECT_EQ(id.size(), 32u);
    // The resend keeps its request id while the next request gets a different one.
    EXPECT_EQ(endpoint.received()[0].params.get("requestid"), id);
    EXPECT_NE(endpoint.received()[3].params.get("requestid"), id);
    // Thirteen pairs: cmd once, then six names twice in the same order. Only sessionkey differs
    // between the two runs, key-1 first and key-2 after it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"cmd", "getUserInfo"}, {"sessionkey", "key-1"}, {"version", nettest::kAppVersion},
        {"ver", "5"},           {"api_version", "5"},    {"devicetype", "3"},
        {"requestid", id},      {"sessionkey", "key-2"}, {"version", nettest::kAppVersion},
        {"ver", "5"},           {"api_version", "5"},    {"devicetype", "3"},
        {"requestid", id}};
    EXPECT_EQ(resent, expected);
    // The connect itself doesn't carry the expired key-1.
    EXPECT_EQ(endpoint.received()[1].params.get("sessionkey"), "");
}

TEST_F(NetworkHandlerTest, RenewalWaitsUntilSomethingIsQueued) {
    handler()->setSessionKey("");
    handler()->setSessionState(SESSION_NEEDS_LOGIN);
    // Three seconds of frames with an empty queue must leave the state alone and send nothing.
    frames(30);
    EXPECT_EQ(handler()->getSessionState(), SESSION_NEEDS_LOGIN);
    EXPECT_EQ(endpoint.count(), 0u);

    queue("getUserInfo");
    // Ticks are called by hand to see each state: the first moves from needing a login to needing
    // a connect, the second starts the sign-in.
    handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    EXPECT_EQ(handler()->getSessionState(), SESSION_NEEDS_CONNECT);
    handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    EXPECT_EQ(handler()->getSessionState(), SESSION_SIGNING_IN);
    ASSERT_TRUE(runUntil([&] { return endpoint.count() >= 1; }));
    EXPECT_EQ(endpoint.commands().front(), "mobile/connect");
}

TEST_F(NetworkHandlerTest, LoginAnswerStoresTheSession) {
    struct Case {
        const char* answer;
        const char* key;
    };
    // An absent key and a key that isn't a string both replace "old" with an empty one; 42 is not
    // turned into "42". The session counts as ready in all three cases.
    for (const Case& c :
         {Case{R"({"packet_status":0,"sessionkey":"abc"})", "abc"},
          Case{R"({"packet_status":0})", ""}, Case{R"({"packet_status":0,"sessionkey":42})", ""}}) {
        handler()->setSessionKey("old");
        handler()->setSessionState(SESSION_SIGNING_IN);
        rapidjson::Document doc;
        doc.Parse(c.answer);
        handler()->onLoginCompleted(true, doc);
        EXPECT_EQ(handler()->getSessionKey(), c.key) << c.answer;
        EXPECT_EQ(handler()->getSessionState(), SESSION_READY);
    }
}

TEST_F(NetworkHandlerTest, LostConnectionWaitsForRetryAndTheFourthRetryAsksForRestart) {
    // Each post fails, and the third failure reports the loss and stops the queue until
    // reconnect() is called.
    endpoint.setFallback(status(500));
    auto request = queue("getUserInfo");
    queue("postItemUnlock");
    ASSERT_TRUE(runUntil([&] { return !lost.empty(); }));
    EXPECT_EQ(lost, std::vector<std::string>{"lost"});
    EXPECT_EQ(endpoint.count(), 3u);
    EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 1);
    frames(30);
    EXPECT_EQ(endpoint.count(), 3u);  // the queue stands still

    // Each retry clears the fail count and so allows three more posts: 3 + 3 * 4 = 15 after the
    // fourth. Retries one to three end in "lost", the fourth in "restart" with the request
    // dropped.
    for (int retry = 1; retry <= 4; ++retry) {
        SCOPED_TRACE(retry);
        handler()->reconnect();
        EXPECT_EQ(handler()->getReconnectCount(), retry);
        EXPECT_EQ(handler()->getFailCount(), 0);
        ASSERT_TRUE(runUntil([&] { return lost.size() == static_cast<std::size_t>(retry) + 1; }));
        EXPECT_EQ(endpoint.count(), 3u + 3u * static_cast<std::size_t>(retry));
        EXPECT_EQ(lost.back(), retry < 4 ? "lost" : "restart");
    }
    EXPECT_EQ(request->getState(), REQUEST_DROPPED);
    // All fifteen posts are the front request; postItemUnlock never got its turn.
    EXPECT_EQ(endpoint.commands(), std::vector<std::string>(15, "getUserInfo"));

    handler()->reset();
    EXPECT_FALSE(handler()->hasQueue());
    EXPECT_EQ(handler()->getFailCount(), 0);
    EXPECT_EQ(handler()->getReconnectCount(), 0);
    EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 0);
    // After reset() the queue sends again without a reconnect().
    endpoint.setFallback(status(0));
    queue("getDailyStamp");
    ASSERT_TRUE(runUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, std::vector<std::string>{"getDailyStamp"});
}

TEST_F(NetworkHandlerTest, ResetDropsRequestsInFlightUnanswered) {
    endpoint.setFallback(status(0, 400));
    queue("getUserInfo");
    queue("postItemUnlock");
    // The endpoint records a post before its 400 ms delay, so at this point the request is out and
    // its answer still pending.
    ASSERT_TRUE(runUntil([&] { return endpoint.count() == 1; }));
    handler()->reset();
    // Waits 800 ms of real time, twice the delay, with frames running. A late answer would have
    // arrived by then and been noted if the handler still passed it on.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    runUntil([&] { return std::chrono::steady_clock::now() > settle; });
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(endpoint.count(), 1u);
}

TEST_F(NetworkHandlerTest, WatchdogTakesTheIndicatorDownAtTheTenthTickWithAnEmptyQueue) {
    engine::Scene* running = GameManager::getInstance()->getCurrentScene();
    const auto indicator = [&] { return running->getChildByTag(GameManager::PROGRESS_TAG); };
    // Keeps the queue from sending while it holds a request.
    handler()->setSessionState(SESSION_SIGNING_IN);

    // A plain node with the indicator's tag is enough, since the test finds the indicator by tag
    // alone.
    running->addChild(engine::Node::create(), GameManager::PROGRESS_Z, GameManager::PROGRESS_TAG);
    handler()->reconnect();
    for (int tick = 1; tick <= 9; ++tick) {
        handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
        ASSERT_NE(indicator(), nullptr) << tick;
    }
    handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    EXPECT_EQ(indicator(), nullptr);
    EXPECT_EQ(handler()->getProgressWatchdog(), 0);

    // A queue still busy at the check keeps it up for another ten ticks.
    running->addChild(engine::Node::create(), GameManager::PROGRESS_Z, GameManager::PROGRESS_TAG);
    handler()->reconnect();
    queue("getUserInfo");
    for (int tick = 1; tick <= 10; ++tick) {
        handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    }
    EXPECT_NE(indicator(), nullptr);
    // Back at 1 and not 0: the watchdog is still counting, whereas 0 follows once the indicator
    // has been removed.
    EXPECT_EQ(handler()->getProgressWatchdog(), 1);
    // Empties the queue but leaves the count running, so the indicator goes at the tenth tick
    // after the busy check.
    handler()->reset();
    for (int tick = 1; tick <= 9; ++tick) {
        handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    }
    EXPECT_NE(indicator(), nullptr);
    handler()->onCheckQueue(NetworkHandler::TICK_INTERVAL);
    EXPECT_EQ(indicator(), nullptr);
}

TEST_F(NetworkHandlerTest, TickCarriesOnUnderANewDirector) {
    // Replaces the game manager, scene and director but keeps the handler made in SetUp, which
    // must go on sending when the new director runs frames.
    GameManager::destroyInstance();
    scene = nullptr;
    engine::Director::reset();
    scene = engine::Scene::create();
    GameManager::getInstance()->changeScene(scene, SCENE_LOGIN);
    queue("getUserInfo");
    ASSERT_TRUE(runUntil([&] { return answered.size() == 1; }));
    EXPECT_EQ(endpoint.commands(), std::vector<std::string>{"getUserInfo"});
}

TEST_F(NetworkHandlerTest, InitNetworkStartsFromNothing) {
    // Disturbs the handler's state first, so that initNetwork() has something to clear.
    handler()->addFailCount();
    handler()->reconnect();
    NetworkHandler::m_ReconnectStatus = 1;
    queue("getUserInfo");
    handler()->initNetwork();
    EXPECT_EQ(handler()->getFailCount(), 0);
    EXPECT_EQ(handler()->getReconnectCount(), 0);
    EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 0);
    EXPECT_FALSE(handler()->hasQueue());
    // The base URL ends in a slash, so the joined address is the path the scripted endpoint
    // serves.
    EXPECT_EQ(handler()->getEndpointUrl(), endpoint.baseUrl() + "api/interface.php");
}

}  // namespace

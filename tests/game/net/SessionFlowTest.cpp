// The session and loading flows of GameManager against the real game server on loopback.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/net/NetTest.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "server/GameServer.h"

namespace {

constexpr char kStage1[] = R"({"step1_definition":[{"id":"cup","group":1,"x":10,"y":20}]})";

class SessionFlowTest : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        writeResource("json/stage.json", std::string(R"({"1":")") + escaped(kStage1) + "\"}");
        writeResource("json/landmark_stage.json", "{}");
        gm = GameManager::getInstance();
    }
    void TearDown() override {
        NetTest::TearDown();
        if (server) {
            server->stop();
        }
    }
    static std::string escaped(const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        return out;
    }
    void startServer(const server::FaultPlan& faults = {}, const std::string& cert = "",
                     const std::string& key = "") {
        server::ServerConfig config;
        config.tlsCertFile = cert;
        config.tlsKeyFile = key;
        config.cipherKey = nettest::kCipherKey;
        config.seed = 11;
        config.faults = faults;
        server = std::make_unique<server::GameServer>(config);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        useServer(server->baseUrl());
    }
    bool settledOn(SceneType type) {
        return gm->getCurrentSceneType() == type && !NetworkHandler::getInstance()->hasQueue();
    }
    std::string runningLayer() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        engine::Node* layer = s ? s->getChildByTag(GameManager::LAYER_TAG) : nullptr;
        return layer ? layer->getClassName() : "";
    }
    bool hostCalled(const std::string& call) {
        return std::find(host->calls.begin(), host->calls.end(), call) != host->calls.end();
    }

    GameManager* gm = nullptr;
    std::unique_ptr<server::GameServer> server;
};

TEST_F(SessionFlowTest, ConnectLoadsTheProfileAndShowsTheEpisodeMap) {
    startServer();
    gm->connect();
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }));
    frames(1);
    EXPECT_EQ(runningLayer(), "EpisodeMain");

    UserInfo* user = UserInfo::getInstance();
    EXPECT_EQ(NetworkHandler::getInstance()->getSessionKey().size(), 32u);
    EXPECT_EQ(NetworkHandler::getInstance()->getSessionState(), SESSION_READY);
    EXPECT_FALSE(user->getUseridx().empty());
    EXPECT_GT(user->getLifeMax(), 0);
    EXPECT_EQ(user->getCurrentEpisode(), 1);
    EXPECT_TRUE(
        hostCalled("setCrashlyics:" + user->getUseridx() + "," + std::to_string(user->getStage())));
    EXPECT_EQ(GameConfig::m_ResourceVersion, "0006");
    // The stage tables were read again for the session.
    EXPECT_EQ(GameConfig::getInstance()->getStageInfo(1), kStage1);
}

TEST_F(SessionFlowTest, HttpsSessionTrustsOnlyTheServersCertificate) {
    const TestCertificate mine = TestCertificate::create(dir / "mine");
    const TestCertificate other = TestCertificate::create(dir / "other");
    startServer({}, mine.certFile, mine.keyFile);
    ASSERT_EQ(server->baseUrl().rfind("https://", 0), 0u);
    int restarts = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_LOST_CONNECT_RETRY, [&](engine::EventCustom*) { ++restarts; });

    // A stranger's certificate: three refused handshakes, then the restart.
    GameConfig::m_CaFile = other.certFile;
    gm->connect();
    ASSERT_TRUE(runUntil([&] { return restarts == 1; }));
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_LOGIN);
    EXPECT_TRUE(NetworkHandler::getInstance()->getSessionKey().empty());

    NetworkHandler::getInstance()->reset();
    GameConfig::m_CaFile = mine.certFile;
    gm->connect();
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }));
    EXPECT_FALSE(UserInfo::getInstance()->getUseridx().empty());
    EXPECT_EQ(restarts, 1);
}

TEST_F(SessionFlowTest, StageAndEpisodeLoadingFollowTheServer) {
    startServer();
    gm->connect();
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }));
    UserInfo* user = UserInfo::getInstance();
    const int lives = user->getLife();

    gm->stageLoading(1, false);
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_STAGE); }));
    ASSERT_NE(gm->getStageInfo(), nullptr);
    const StageInfo& load = *gm->getStageInfo();
    EXPECT_EQ(load.stage, 1);
    EXPECT_FALSE(load.isLandmark);
    EXPECT_EQ(load.episode, 1);
    // The server deployed none: the local definition's one candidate, which has no patch
    // here, so nothing is drawn.
    EXPECT_EQ(load.getItemLeftCount(), 0);
    EXPECT_FALSE(load.playIdx.empty());
    EXPECT_EQ(load.playCount, 0);
    EXPECT_EQ(load.getSheetPath(), "images/stageimg/001/0001/spot.plist");
    EXPECT_EQ(user->getLife(), lives - 3);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(KEY_STAGE_INTERSTITIAL), 1);
    EXPECT_TRUE(hostCalled("fbEventPlayCount:"));

    gm->episodeLoading(1);
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }));
    EXPECT_EQ(gm->getRequestedEpisode(), 1);
    EXPECT_TRUE(hostCalled("fbEventStage:" + std::to_string(user->getStage())));

    // A stage beyond the player's progress is refused: back on the map, nothing loaded.
    gm->stageLoading(30, false);
    EXPECT_EQ(gm->getStageInfo(), nullptr);
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }));
    EXPECT_EQ(gm->getStageInfo(), nullptr);
    EXPECT_EQ(gm->getRequestedStage(), 30);
    EXPECT_EQ(user->getLife(), lives - 3);
}

TEST_F(SessionFlowTest, FaultyServerStillGetsEveryRequestThroughOnceAndInOrder) {
    server::FaultPlan faults;
    faults.drop = 0.06;
    faults.delay = 0.06;
    faults.status500 = 0.06;
    faults.garbage = 0.06;
    faults.expired = 0.06;
    faults.delayMs = 50;
    faults.seed = 5;
    startServer(faults);
    // The player presses retry on the reconnect popup and restart on the restart popup.
    int retries = 0;
    int restarts = 0;
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->addCustomEventListener(EVENT_LOST_CONNECT, [&](engine::EventCustom*) {
        ++retries;
        NetworkHandler::getInstance()->reconnect();
    });
    events->addCustomEventListener(EVENT_LOST_CONNECT_RETRY, [&](engine::EventCustom*) {
        ++restarts;
        NetworkHandler::getInstance()->reset();
        gm->changeScene(SCENE_LOGIN, 1, 1);
        gm->connect();
    });

    gm->connect();
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }, 60));
    UserInfo* user = UserInfo::getInstance();
    const int lives = user->getLife();

    // Avatar changes in a row: each answered once, in the order sent, the last one kept.
    std::vector<int> answeredTypes;
    for (int type = 1; type <= 5; ++type) {
        NetworkHandler::getInstance()->sendRequest(
            ServerCommand::postUpdateAvatar(type, [&](bool ok, rapidjson::Document& answer) {
                if (ok && answer.IsObject() && answer.HasMember("avatartype") &&
                    answer["avatartype"].IsInt()) {
                    answeredTypes.push_back(answer["avatartype"].GetInt());
                }
            }));
    }
    gm->stageLoading(1, false);
    // A renewed session reloads the profile and returns to the map after the stage opened,
    // so wait for the stage start itself.
    ASSERT_TRUE(runUntil(
        [&] { return gm->getStageInfo() != nullptr && !NetworkHandler::getInstance()->hasQueue(); },
        60));
    EXPECT_EQ(answeredTypes, (std::vector<int>{1, 2, 3, 4, 5}));
    // One stage start took one match's lives, however often its answer was lost.
    EXPECT_EQ(user->getLife(), lives - 3);

    gm->episodeLoading(1);
    ASSERT_TRUE(runUntil([&] { return settledOn(SCENE_EPISODE); }, 60));
    EXPECT_EQ(user->getAvatarType(), 5);
    EXPECT_EQ(user->getLife(), lives - 3);
    // The seeded faults hit a run of three on no connect, so no restart dropped the queue.
    EXPECT_EQ(restarts, 0);
    // Nine commands make this session; the faults made the game send many of them again.
    EXPECT_GT(host->encodes, 12);
    RecordProperty("sends", host->encodes);
    RecordProperty("retries", retries);
}

}  // namespace

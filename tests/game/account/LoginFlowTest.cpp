// From the title screen to the episode map: a tap on the play button's text connects to the
// real game server on loopback, loads the profile and switches scenes.

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "account/LoginScene.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "bridge/EncryptUtil.h"
#include "data/UserInfo.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/data/TempStore.h"
#include "game/net/TestHost.h"
#include "game/ui/UiTestFixture.h"
#include "net/NetworkHandler.h"
#include "server/Database.h"
#include "server/GameServer.h"

namespace {

// Runs the client and a game server in one process and follows a login from the tap to the episode
// map. The fixture starts a GameServer with the same cipher key as the client, points GameConfig
// at its address and only then sets up NetworkHandler. Tests tap the caption found on the title
// screen, then let runUntil step frames until both the GameManager and the running layer report
// the new scene. The second test moves the client to a server of its own whose database is locked.
class LoginFlowTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        host = std::make_unique<nettest::TestHost>();
        EncryptUtil::setKey(nettest::kCipherKey);
        GameConfig::m_Version = nettest::kAppVersion;
        server::ServerConfig config;
        config.cipherKey = nettest::kCipherKey;
        config.seed = 3;
        server = std::make_unique<server::GameServer>(config);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        // Any instance left from before is dropped, so the one that initNetwork sets up starts out
        // with this server's address.
        NetworkHandler::destroyInstance();
        GameConfig::m_ServerUrl = server->baseUrl();
        NetworkHandler::getInstance()->initNetwork();
    }
    void TearDown() override {
        // The client side goes first, so no request of its own is still open when the server it
        // talks to stops.
        NetworkHandler::destroyInstance();
        engine::HttpClient::destroyInstance();
        UiTest::TearDown();
        UserInfo::destroyInstance();
        server->stop();
        host.reset();
        EncryptUtil::setKey("");
        GameConfig::m_ServerUrl.clear();
    }
    // Checks before stepping, so a condition that already holds returns true without running a
    // frame. Otherwise it steps one frame at a time until the deadline, 20000 ms by default, and
    // then returns false.
    bool runUntil(const std::function<bool()>& done, double seconds = 20.0) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            runner->stepFrames(1);
            // Answers arrive in real time while frames step as fast as they can, so the short
            // sleep gives the network a chance to get on.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Yields an empty name when there is no running scene or no tagged layer, so a comparison
    // fails cleanly instead of reading a null node.
    static std::string runningLayer() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        engine::Node* layer = s ? s->getChildByTag(GameManager::LAYER_TAG) : nullptr;
        return layer ? layer->getClassName() : "";
    }

    std::unique_ptr<nettest::TestHost> host;
    std::unique_ptr<server::GameServer> server;
};

TEST_F(LoginFlowTest, TappingPlayReachesTheEpisodeMap) {
    GameManager* gm = GameManager::getInstance();
    gm->changeScene(SCENE_LOGIN, 1, 1);
    runner->stepFrames(1);
    ASSERT_EQ(runningLayer(), "LoginScene");

    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The caption is looked up by its text and tapped at its centre, so the touch has to land on
    // the button beneath it.
    engine::Node* play = engine::HeadlessRunner::findText(running, "Play");
    ASSERT_NE(play, nullptr);
    const engine::Rect box = play->getWorldBoundingBox();
    // The caption sits on the play button.
    EXPECT_NEAR(box.getMidX(), 610.f, 1.f);
    EXPECT_NEAR(box.getMidY(), 94.f, 1.f);
    runner->tap({box.getMidX(), box.getMidY()});
    // Waiting for the server: the loading overlay is up.
    EXPECT_NE(running->getChildByTag(GameManager::PROGRESS_TAG), nullptr);

    // The GameManager's scene type and the layer on the Director are two records of the same
    // change; the wait ends only when they agree.
    ASSERT_TRUE(runUntil([&] {
        return gm->getCurrentSceneType() == SCENE_EPISODE && runningLayer() == "EpisodeMain";
    }));
    EXPECT_FALSE(UserInfo::getInstance()->getUseridx().empty());
    EXPECT_FALSE(NetworkHandler::getInstance()->getSessionKey().empty());
}

TEST_F(LoginFlowTest, PlayWaitsForAServerStillOpeningItsDatabase) {
    const std::filesystem::path dir = uniqueTempDir("login_waits");
    std::filesystem::create_directories(dir);
    server::ServerConfig config;
    config.cipherKey = nettest::kCipherKey;
    config.databasePath = (dir / "game.db").string();
    // Another connection's write lock holds the schema steps back while the server listens.
    auto holder = std::make_unique<server::Database>(config.databasePath);
    // SQLite's exclusive transaction must be open before the server starts; otherwise the server
    // could get through its schema steps first and there would be nothing to wait for.
    holder->exec("BEGIN EXCLUSIVE");
    server::GameServer starting(config);
    ASSERT_TRUE(starting.startInBackground());
    // The fixture's own server keeps running, so the client has to be rebuilt on the new address
    // or the login would simply succeed there.
    NetworkHandler::destroyInstance();
    GameConfig::m_ServerUrl = starting.baseUrl();
    NetworkHandler::getInstance()->initNetwork();

    GameManager* gm = GameManager::getInstance();
    gm->changeScene(SCENE_LOGIN, 1, 1);
    runner->stepFrames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Node* play = engine::HeadlessRunner::findText(running, "Play");
    ASSERT_NE(play, nullptr);
    const engine::Rect box = play->getWorldBoundingBox();
    runner->tap({box.getMidX(), box.getMidY()});
    // The connect waits on the server instead of failing: the title stays, loading shown.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        runner->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After 400 ms of frames the tap must have led neither to the map nor to a failure, and the
    // missing session key shows that no login got through.
    EXPECT_EQ(runningLayer(), "LoginScene");
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_LOGIN);
    EXPECT_NE(running->getChildByTag(GameManager::PROGRESS_TAG), nullptr);
    EXPECT_TRUE(NetworkHandler::getInstance()->getSessionKey().empty());

    // Ending the transaction frees the database, so the server can finish opening it and the tap
    // made earlier completes without a second one.
    holder->exec("COMMIT");
    holder.reset();
    ASSERT_TRUE(runUntil([&] {
        return gm->getCurrentSceneType() == SCENE_EPISODE && runningLayer() == "EpisodeMain";
    }));
    EXPECT_FALSE(NetworkHandler::getInstance()->getSessionKey().empty());
    // This server is local to the test and ends before TearDown runs, so the client is taken down
    // here first. The folder goes last, once the server has let go of the database.
    NetworkHandler::destroyInstance();
    engine::HttpClient::destroyInstance();
    starting.stop();
    std::filesystem::remove_all(dir);
}

}  // namespace

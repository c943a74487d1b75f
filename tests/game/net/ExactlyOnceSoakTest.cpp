// The game's own request layer against the real server with 30% of answers faulty, over many
// seeds: every command the player was told had worked was applied exactly once, alike commands
// in a row count one each, and a command a restart dropped unanswered was applied at most once.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/net/NetTest.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "server/Clock.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Statement.h"

namespace {

constexpr char kFilmsForGems[] = "5dc9964a531c0";  // five films for 25 gems
constexpr int kFilmsPrice = 25;
constexpr int kFreeGiftGems = 5;

// What the player was told about one kind of command, and what the server did.
struct Tally {
    int sent = 0;
    int toldDone = 0;  // answered "packet_status" 0
    int answered = 0;  // any answer at all
};

class ExactlyOnceSoakTest : public nettest::NetTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        gm = GameManager::getInstance();
    }
    void TearDown() override {
        NetTest::TearDown();
        if (server) {
            server->stop();
        }
    }

    void startServer(std::uint64_t seed) {
        server::ServerConfig config;
        config.cipherKey = nettest::kCipherKey;
        config.seed = 11;
        config.databasePath = (dir / "soak.sqlite").string();
        config.clock = [this] { return now.load(); };
        // Faults the game recovers from by itself, 30% in all; a non-200 status asks the player
        // to restart at once and is no part of this.
        config.faults.drop = 0.06;
        config.faults.delay = 0.06;
        config.faults.status500 = 0.06;
        config.faults.garbage = 0.06;
        config.faults.expired = 0.06;
        config.faults.delayMs = 5;
        config.faults.seed = seed;
        server = std::make_unique<server::GameServer>(config);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        useServer(server->baseUrl());
    }

    // The player answers the reconnect popup with retry and the restart popup with restart.
    void playerAnswersPopups() {
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->addCustomEventListener(EVENT_LOST_CONNECT, [](engine::EventCustom*) {
            NetworkHandler::getInstance()->reconnect();
        });
        events->addCustomEventListener(EVENT_LOST_CONNECT_RETRY, [this](engine::EventCustom*) {
            ++restarts;
            NetworkHandler::getInstance()->reset();
            gm->changeScene(SCENE_LOGIN, 1, 1);
            gm->connect();
        });
    }

    bool settled() {
        NetworkHandler* h = NetworkHandler::getInstance();
        return gm->getCurrentSceneType() == SCENE_EPISODE && !h->hasQueue() &&
               h->getSessionState() == SESSION_READY;
    }

    // Counts a request of `kind` and what the player is told of it; `then` sees a success.
    ServerCommand::Callback told(const std::string& kind,
                                 std::function<void(rapidjson::Document&)> then = {}) {
        ++tallies[kind].sent;
        return [this, kind, then](bool ok, rapidjson::Document& answer) {
            Tally& t = tallies[kind];
            ++t.answered;
            if (ok && JsonUtil::getInt(answer, "packet_status", -1) == 0) {
                ++t.toldDone;
                if (then) {
                    then(answer);
                }
            }
        };
    }

    void send(ServerCommand::Request request) {
        NetworkHandler::getInstance()->sendRequest(request.get());
    }

    bool runPhase() { return runUntil([&] { return settled(); }, 60); }

    int count(server::Database& db, const char* sql) {
        server::Statement st(db, sql);
        return st.step() ? st.intAt(0) : -1;
    }

    // Applied is what the server did: never less than what the player was told had worked,
    // never more than that plus what a restart dropped unanswered.
    void expectApplied(const std::string& kind, int applied) {
        const Tally& t = tallies[kind];
        const int unanswered = t.sent - t.answered;
        EXPECT_GE(applied, t.toldDone) << kind;
        EXPECT_LE(applied, t.toldDone + unanswered) << kind;
        if (restarts == 0) {
            EXPECT_EQ(unanswered, 0) << kind;
        }
    }

    GameManager* gm = nullptr;
    std::unique_ptr<server::GameServer> server;
    std::atomic<std::int64_t> now{server::Clock::systemNow()};
    std::map<std::string, Tally> tallies;
    int restarts = 0;
};

TEST_P(ExactlyOnceSoakTest, WhatThePlayerWasToldIsWhatTheServerDid) {
    startServer(static_cast<std::uint64_t>(GetParam()));
    playerAnswersPopups();
    gm->connect();
    ASSERT_TRUE(runPhase());

    send(ServerCommand::postItemUnlock(told("unlock")));
    ASSERT_TRUE(runPhase());

    // Two alike stage starts, then two alike hints in the last play.
    std::string playIdx;
    for (int i = 0; i < 2; ++i) {
        send(ServerCommand::postStageStart(1, false, told("start", [&](rapidjson::Document& a) {
                                               playIdx = JsonUtil::getStr(a, "playidx");
                                           })));
    }
    ASSERT_TRUE(runPhase());
    if (!playIdx.empty()) {
        now += 30;  // the hints come some seconds into the play
        for (int i = 0; i < 2; ++i) {
            send(ServerCommand::postStageUseItem(playIdx, 4, told("hint")));
        }
        ASSERT_TRUE(runPhase());
    }

    // Two alike free-gift videos, each rewarded after it was watched.
    std::vector<std::string> adIdx;
    for (int i = 0; i < 2; ++i) {
        send(ServerCommand::postAdPlay(2, told("adplay", [&](rapidjson::Document& a) {
                                           adIdx.push_back(JsonUtil::getStr(a, "adidx"));
                                       })));
    }
    ASSERT_TRUE(runPhase());
    for (const std::string& idx : adIdx) {
        now += 600;
        send(ServerCommand::postAdReward(2, idx, kFreeGiftGems, told("reward")));
        ASSERT_TRUE(runPhase());
    }

    // Two alike purchases for gems, each under its own payment id.
    for (int i = 0; i < 2; ++i) {
        send(ServerCommand::postBuyProductWithGems(
            kFilmsForGems, std::string(kFilmsForGems) + "|soak|" + std::to_string(i),
            told("buy")));
    }
    ASSERT_TRUE(runPhase());
    // The client's kept-alive connections go first, or the server waits them out.
    NetworkHandler::destroyInstance();
    engine::HttpClient::destroyInstance();
    server->stop();

    server::Database db((dir / "soak.sqlite").string());
    ASSERT_EQ(count(db, "SELECT COUNT(*) FROM players"), 1);
    const int plays = count(db, "SELECT COUNT(*) FROM plays");
    const int hintsUsed = 3 - count(db, "SELECT hint FROM players");
    const int adPlays = count(db, "SELECT COUNT(*) FROM ad_plays");
    const int rewards = count(db, "SELECT COUNT(*) FROM ad_plays WHERE rewarded_at IS NOT NULL");
    const int buys = count(db, "SELECT COUNT(*) FROM purchases");
    expectApplied("unlock", count(db, "SELECT hint >= 0 FROM players"));
    expectApplied("start", plays);
    expectApplied("hint", hintsUsed);
    expectApplied("adplay", adPlays);
    expectApplied("reward", rewards);
    expectApplied("buy", buys);
    EXPECT_EQ(count(db, "SELECT coin FROM players"),
              50 + kFreeGiftGems * rewards - kFilmsPrice * buys);
    RecordProperty("restarts", restarts);
    RecordProperty("sends", host->encodes);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExactlyOnceSoakTest, ::testing::Range(1, 41));

}  // namespace

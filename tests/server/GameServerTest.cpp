#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "server/Database.h"
#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

TEST(GameServerTest, StartsOnAChosenPortStopsAndKeepsItsDataAcrossRestarts) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("restart");
    server::ServerConfig config;
    config.databasePath = (dir / "game.db").string();
    config.cipherKey = ServerHarness::kCipherKey;
    config.port = 0;
    std::string useridx;
    int port = 0;
    {
        server::GameServer first(config);
        ASSERT_TRUE(first.start());
        EXPECT_TRUE(first.start());  // already running
        port = first.port();
        TestClient c(std::make_unique<httplib::Client>("127.0.0.1", port),
                     ServerHarness::kCipherKey);
        useridx = c.connect("device-keep").textOf("useridx");
        first.stop();
        first.stop();
        EXPECT_FALSE(first.isRunning());
        EXPECT_EQ(first.port(), 0);
    }
    config.port = port;  // the port just freed
    server::GameServer second(config);
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.port(), port);
    EXPECT_EQ(second.baseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/");
    TestClient c(std::make_unique<httplib::Client>("127.0.0.1", port), ServerHarness::kCipherKey);
    EXPECT_EQ(c.connect("device-keep").textOf("useridx"), useridx);

    server::GameServer clash(config);
    std::string error;
    EXPECT_FALSE(clash.start(&error));
    EXPECT_NE(error.find("listen"), std::string::npos);
    second.stop();
    std::filesystem::remove_all(dir);
}

TEST(GameServerTest, CommandsSentWhileTheDatabaseOpensWaitForIt) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("opening");
    server::ServerConfig config;
    config.databasePath = (dir / "game.db").string();
    config.cipherKey = ServerHarness::kCipherKey;
    // Another connection's write lock holds the schema steps back while the server listens.
    auto holder = std::make_unique<server::Database>(config.databasePath);
    holder->exec("BEGIN EXCLUSIVE");
    server::GameServer server(config);
    std::promise<std::string> opened;
    ASSERT_TRUE(server.startInBackground(
        nullptr, [&opened](const std::string& error) { opened.set_value(error); }));
    ASSERT_GT(server.port(), 0);
    auto reply = std::async(std::launch::async, [&] {
        TestClient c(std::make_unique<httplib::Client>("127.0.0.1", server.port()),
                     ServerHarness::kCipherKey);
        return c.connect("device-early").status();
    });
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "answered before the database opened";
    holder->exec("COMMIT");
    holder.reset();
    EXPECT_EQ(reply.get(), 0);
    EXPECT_EQ(opened.get_future().get(), "");
    EXPECT_TRUE(server.waitUntilReady());
    server.stop();
    std::filesystem::remove_all(dir);
}

TEST(GameServerTest, ADatabaseThatCannotOpenIsReportedAndCommandsAreRefused) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("unopenable");
    server::ServerConfig config;
    config.databasePath = (dir / "missing-folder" / "game.db").string();
    config.cipherKey = ServerHarness::kCipherKey;
    server::GameServer background(config);
    ASSERT_TRUE(background.startInBackground());
    std::string error;
    EXPECT_FALSE(background.waitUntilReady(&error));
    EXPECT_FALSE(error.empty());
    TestClient c(std::make_unique<httplib::Client>("127.0.0.1", background.port()),
                 ServerHarness::kCipherKey);
    EXPECT_EQ(c.connect("device-late").http, 503);
    background.stop();

    server::GameServer waited(config);
    EXPECT_FALSE(waited.start(&error));
    EXPECT_FALSE(waited.isRunning());
    std::filesystem::remove_all(dir);
}

TEST(GameServerTest, ConcurrentPlayersAreServedWithoutMixingTheirData) {
    ServerHarness harness;
    constexpr int kPlayers = 8;
    std::vector<std::thread> threads;
    std::vector<int> coins(kPlayers, -1);
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            TestClient c = harness.client();
            c.connect("parallel-" + std::to_string(i));
            for (int k = 0; k < 10; ++k) {
                c.call("getUserInfo");
                const std::string play = startStage(c, 1).textOf("playidx");
                c.call("stage/postStageUseItem", {{"playidx", play}, {"item", "4"}});
                if (k < 3) {
                    c.call("payment/postBuyProduct",
                           {{"product_code", "5ab635ff5a6f6"},
                            {"payment_id", "hint|" + std::to_string(i) + "|" + std::to_string(k)},
                            {"usecoin", "1"}});
                }
            }
            coins[static_cast<std::size_t>(i)] = c.call("getUserInfo").intOf("coin");
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int coin : coins) {
        EXPECT_EQ(coin, 50 - 29);  // only the first purchase was affordable
    }
}

}  // namespace
}  // namespace servertest

/*
 * Runs GameServer over its life cycle: starting, stopping, restarting on the same port and data,
 * opening the database in the background, and serving many players at once. Most tests build the
 * server from a ServerConfig themselves, because they control when it starts and stops; the last
 * uses the harness. start() returns once the database is usable, while startInBackground() returns
 * as soon as the server listens and leaves the outcome to a callback or waitUntilReady().
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
    // Port 0 lets the system pick a free port. The config keeps the 0, so the real number has to
    // come from port() while the server runs.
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
        // Stopping twice must be harmless, and a stopped server reports port 0. That is why the
        // port was saved earlier.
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
    // The same device gets the same player number, which shows that the player was read back from
    // the database file.
    EXPECT_EQ(c.connect("device-keep").textOf("useridx"), useridx);

    // The second server still holds this port, so the start must fail and the error must name the
    // step.
    server::GameServer clash(config);
    std::string error;
    EXPECT_FALSE(clash.start(&error));
    EXPECT_NE(error.find("listen"), std::string::npos);
    second.stop();
    std::filesystem::remove_all(dir);
}

// The accept queue's length of the socket this process listens on at `port`, or -1.
int listenBacklog(int port) {
    // Looks through the process's own open descriptors, since the server does not hand out its
    // socket. This relies on Linux's /proc.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listening = 0;
        socklen_t flagSize = sizeof listening;
        // getsockname() fails for descriptors that are not sockets, which skips files and pipes.
        // Accepted connections share the listening socket's local port, so SO_ACCEPTCONN is needed
        // to tell them apart.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port ||
            getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) != 0 || !listening) {
            continue;
        }
        // For a listening socket the kernel reports its backlog in this field.
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0) {
            return static_cast<int>(info.tcpi_sacked);
        }
    }
    return -1;
}

TEST(GameServerTest, ListensWithRoomForABurstOfPlayersConnectingAtOnce) {
    // The library's own backlog of 5 dropped connections when 32 clients connected at once.
    server::ServerConfig config;
    // An in-memory database leaves no file to clean up.
    config.databasePath = ":memory:";
    config.cipherKey = ServerHarness::kCipherKey;
    config.port = 0;
    server::GameServer server(config);
    ASSERT_TRUE(server.start());
    // The kernel cuts a backlog down to net.core.somaxconn, so on a host with a lower limit this
    // fails whatever the server asked for.
    EXPECT_GE(listenBacklog(server.port()), 128);
    server.stop();
}

TEST(GameServerTest, CommandsSentWhileTheDatabaseOpensWaitForIt) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("opening");
    server::ServerConfig config;
    config.databasePath = (dir / "game.db").string();
    config.cipherKey = ServerHarness::kCipherKey;
    // Another connection's write lock holds the schema steps back while the server listens.
    auto holder = std::make_unique<server::Database>(config.databasePath);
    // Held until the COMMIT below, so the server cannot finish opening the database before the
    // test allows it.
    holder->exec("BEGIN EXCLUSIVE");
    server::GameServer server(config);
    std::promise<std::string> opened;
    ASSERT_TRUE(server.startInBackground(
        nullptr, [&opened](const std::string& error) { opened.set_value(error); }));
    ASSERT_GT(server.port(), 0);
    // The connect blocks until the database is open, so it runs on a thread of its own while this
    // one keeps the lock.
    auto reply = std::async(std::launch::async, [&] {
        TestClient c(std::make_unique<httplib::Client>("127.0.0.1", server.port()),
                     ServerHarness::kCipherKey);
        return c.connect("device-early").status();
    });
    // A timeout is the wanted result: the client has reached the server but must not have an
    // answer yet.
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "answered before the database opened";
    holder->exec("COMMIT");
    holder.reset();
    EXPECT_EQ(reply.get(), 0);
    // An empty text reports success to the callback.
    EXPECT_EQ(opened.get_future().get(), "");
    EXPECT_TRUE(server.waitUntilReady());
    server.stop();
    std::filesystem::remove_all(dir);
}

TEST(GameServerTest, ADatabaseThatCannotOpenIsReportedAndCommandsAreRefused) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("unopenable");
    server::ServerConfig config;
    // SQLite creates a missing file but not a missing folder, so opening this path fails.
    config.databasePath = (dir / "missing-folder" / "game.db").string();
    config.cipherKey = ServerHarness::kCipherKey;
    server::GameServer background(config);
    // Succeeds all the same, because listening does not wait for the database. The failure shows
    // in waitUntilReady() and in the 503 for commands.
    ASSERT_TRUE(background.startInBackground());
    std::string error;
    EXPECT_FALSE(background.waitUntilReady(&error));
    EXPECT_FALSE(error.empty());
    TestClient c(std::make_unique<httplib::Client>("127.0.0.1", background.port()),
                 ServerHarness::kCipherKey);
    EXPECT_EQ(c.connect("device-late").http, 503);
    background.stop();

    server::GameServer waited(config);
    // start() waits for the database, so here the same failure makes the start itself fail and
    // leaves nothing running.
    EXPECT_FALSE(waited.start(&error));
    EXPECT_FALSE(waited.isRunning());
    std::filesystem::remove_all(dir);
}

TEST(GameServerTest, ConcurrentPlayersAreServedWithoutMixingTheirData) {
    ServerHarness harness;
    constexpr int kPlayers = 8;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own element without a lock. The -1 stays
    // if a thread does not get to its result.
    std::vector<int> coins(kPlayers, -1);
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            TestClient c = harness.client();
            c.connect("parallel-" + std::to_string(i));
            for (int k = 0; k < 10; ++k) {
                c.call("getUserInfo");
                const std::string play = startStage(c, 1).textOf("playidx");
                c.call("stage/postStageUseItem", {{"playidx", play}, {"item", "4"}});
                // Each attempt has its own payment id and counts as a new order. The first takes
                // 29 of 50 gems, and the 21 left cannot pay for the other two.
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

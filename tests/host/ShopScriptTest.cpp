// The shops as a player meets them: the desktop program in script mode against a game server
// on loopback, buying through the simulated store, with gems and for a rewarded video, and a
// purchase interrupted by the program being killed, granted once at the next start.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "DesktopStore.h"
#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "protocol/StoreKeyPair.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Statement.h"

namespace {

// 10 June 2026, 12:00 UTC: no seasonal offer runs.
constexpr std::int64_t kNow = 1781092800;

class ShopScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.file("data"));
        // Short ads keep the runs short.
        dir.write("data/settings.json", R"({"ad_seconds": 1})");
    }
    void TearDown() override { stopServer(); }

    void startServer() {
        server::ServerConfig config;
        config.cipherKey = GG_DEFAULT_CIPHER_KEY;
        config.databasePath = dir.file("server.db");
        config.clock = [] { return kNow; };
        // This clock stands still, so no video's length can pass on it.
        config.adSeconds = 0;
        auto pem = protocol::StoreKeyPair::readPemFile(GG_STORE_VERIFY_KEY_FILE);
        ASSERT_TRUE(pem) << "the development store key is missing";
        config.storeVerifyKeyPem = *pem;
        gameServer = std::make_unique<server::GameServer>(config);
        std::string error;
        ASSERT_TRUE(gameServer->start(&error)) << error;
    }
    void stopServer() {
        if (gameServer) {
            gameServer->stop();
            gameServer.reset();
        }
    }
    // A committed script, its shots and dumps sent into the test's folder.
    std::string script(const std::string& name) const {
        std::ifstream in(std::string(GG_SHOP_SCRIPTS_DIR) + "/" + name);
        std::ostringstream out;
        std::string line;
        while (std::getline(in, line)) {
            for (const char* cmd : {"shot ", "dump "}) {
                if (line.rfind(cmd, 0) == 0) {
                    line = cmd + dir.file(line.substr(5));
                }
            }
            out << line << "\n";
        }
        return out.str();
    }
    // The server runs only while the program does; between runs the test reads its database.
    ProgramRun run(const std::string& name, std::vector<std::string> args = {}) {
        if (!gameServer) {
            startServer();
        }
        args.insert(args.begin(), {"--server", gameServer->baseUrl()});
        return runScript(dir, script(name), args);
    }
    // The one player's counters as the server keeps them, with its booked store purchases.
    struct Purse {
        int coin = -1;
        int life = -1;
        int storePurchases = -1;
    };
    Purse purse() {
        stopServer();
        Purse p;
        {
            server::Database db(dir.file("server.db"));
            server::Statement st(db, "SELECT coin, life FROM players");
            if (st.step()) {
                p.coin = st.intAt(0);
                p.life = st.intAt(1);
            }
            server::Statement bought(db, "SELECT COUNT(*) FROM purchases WHERE use_coin = 0");
            if (bought.step()) {
                p.storePurchases = bought.intAt(0);
            }
        }
        return p;
    }
    void setLives(int lives) {
        stopServer();
        {
            server::Database db(dir.file("server.db"));
            server::Statement st(db, "UPDATE players SET life = ?, life_time = ?");
            st.bind(1, lives).bind(2, kNow);
            st.run();
        }
    }
    std::string pendingRecord() const {
        rapidjson::Document doc;
        doc.Parse(dir.read("data/UserDefault.json").c_str());
        return doc.IsObject() && doc.HasMember("payment_info") && doc["payment_info"].IsString()
                   ? doc["payment_info"].GetString()
                   : "";
    }

    TempFolder dir;
    std::unique_ptr<server::GameServer> gameServer;
};

TEST_F(ShopScriptTest, GemsLivesAndAVideoAreBoughtAndAKilledPurchaseIsGrantedOnce) {
    startServer();
    // The first visit makes the player; then it has spent half its lives.
    ProgramRun first =
        runScript(dir, "wait-until scene 2 20\ntap-text Play\nwait-until scene 3 90\n",
                  {"--server", gameServer->baseUrl()});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    setLives(10);

    ProgramRun shopping = run("shop_purchases.script");
    ASSERT_EQ(shopping.exitCode, 0) << shopping.errors;
    Purse p = purse();
    EXPECT_EQ(p.coin, 50 + 100 - 25);
    EXPECT_EQ(p.life, 20);
    EXPECT_EQ(p.storePurchases, 1);
    const std::string after = dir.read("after_purchases.json");
    EXPECT_NE(after.find("\"125\""), std::string::npos) << "the top panel shows the gems";

    // Killed once the game has recorded the sale, before the server's answer.
    ProgramRun killed = run("shop_interrupted.script", {"--store-crash", "after-report"});
    EXPECT_EQ(killed.exitCode, -1) << killed.errors;
    EXPECT_NE(pendingRecord(), "");
    EXPECT_EQ(purse().coin, 125);
    ProgramRun replayed = run("shop_next_start.script");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(pendingRecord(), "");
    p = purse();
    EXPECT_EQ(p.coin, 225);
    EXPECT_EQ(p.storePurchases, 2);

    // Killed once the store has sold, before the game heard: the store hands it over.
    killed = run("shop_interrupted.script", {"--store-crash", "before-report"});
    EXPECT_EQ(killed.exitCode, -1) << killed.errors;
    EXPECT_TRUE(
        std::filesystem::exists(dir.file(std::string("data/") + DesktopStore::UNDELIVERED_FILE)));
    EXPECT_EQ(purse().coin, 225);
    replayed = run("shop_next_start.script");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    p = purse();
    // Each sale once: the earlier replay is not granted again.
    EXPECT_EQ(p.coin, 325);
    EXPECT_EQ(p.storePurchases, 3);
    EXPECT_NE(dir.read("next_start.json").find("\"325\""), std::string::npos);
}

}  // namespace

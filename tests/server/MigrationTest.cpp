/*
 * Checks what a server does with a database file it did not create. An older one is upgraded with
 * its rows kept, one from a newer version makes the start fail and stays as it was, and a running
 * server's file is in WAL mode. Each test works in its own temporary directory and opens the file
 * directly, beside or in between the server's own use of it.
 */
#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/Migrations.h"
#include "server/ServerHarness.h"
#include "server/Statement.h"

namespace servertest {
namespace {

TEST(MigrationTest, AnOlderDatabaseIsBroughtUpToDateWithItsDataKept) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("migrate");
    const std::string path = (dir / "old.db").string();
    {
        // The inner block closes this connection before the harness opens the same file.
        server::Database db(path);
        // Stopping at version 1 produces the old schema, so the inserts below may only name
        // columns that already exist there.
        server::Migrations::migrate(db, 1);
        ASSERT_EQ(db.userVersion(), 1);
        db.exec(
            "INSERT INTO players (device_id, name, coin, life, life_max, life_time, hint, stage, "
            "created_at, last_seen) VALUES ('old-device', 'Veteran', 777, 20, 20, 1709726400, 9, "
            "40, 1700000000, 1709726400)");
        // Player id 1 is the id the row above gets as the first one in an empty table. The connect
        // below confirms it by answering useridx 1.
        db.exec(
            "INSERT INTO episodes (player_id, episode, status, arrive) VALUES "
            "(1, 1, 3, '2023-11-14'), (1, 2, 1, '2023-12-01')");
        db.exec(
            "INSERT INTO stage_records (player_id, stage, star, play_count, best_score) "
            "VALUES (1, 40, 3, 2, 25)");
    }
    {
        // Starting the harness on the old file is what runs the remaining migrations.
        ServerHarness harness([&](server::ServerConfig& config) { config.databasePath = path; });
        TestClient c = harness.client();
        EXPECT_EQ(c.connect("old-device").textOf("useridx"), "1");
        const TestClient::Reply all = c.call("getUserInfoAll");
        EXPECT_EQ(all.textOf("name"), "Veteran");  // not replaced by the game's placeholder
        EXPECT_EQ(all.intOf("coin"), 777);
        EXPECT_EQ(all.intOf("stage"), 40);
        EXPECT_EQ(all.doc["episodes"].Size(), 2u);
        EXPECT_EQ(all.intOf("welcomebackgift"), 0);  // seen at the harness's start time
        // The tables of later versions work: a resend is answered from record.
        const TestClient::Reply hint =
            c.call("payment/postBuyProduct",
                   {{"product_code", "5ab635ff5a6f6"}, {"payment_id", "x"}, {"usecoin", "1"}});
        // The repeated purchase returns the same reply and is not charged again: 777 - 29 = 748
        // coins remain, not 719.
        EXPECT_EQ(c.resend().json, hint.json);
        EXPECT_EQ(c.call("getUserInfo").intOf("coin"), 777 - 29);
    }
    server::Database db(path);
    EXPECT_EQ(db.userVersion(), server::Migrations::latestVersion());
    std::filesystem::remove_all(dir);
}

TEST(MigrationTest, ADatabaseOfANewerServerIsLeftAlone) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("newer");
    const std::string path = (dir / "new.db").string();
    {
        server::Database db(path);
        // Only the version number is raised. No tables are created, so the refusal has to come
        // from the number alone.
        db.setUserVersion(server::Migrations::latestVersion() + 1);
    }
    server::ServerConfig config;
    config.databasePath = path;
    config.cipherKey = ServerHarness::kCipherKey;
    // The server is built without the harness because the test needs the result and the error text
    // of start.
    server::GameServer gameServer(config);
    std::string error;
    EXPECT_FALSE(gameServer.start(&error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
    // The number is read again through a new connection to show that the failed start did not
    // write its own version over it.
    EXPECT_EQ(server::Database(path).userVersion(), server::Migrations::latestVersion() + 1);
    std::filesystem::remove_all(dir);
}

TEST(MigrationTest, TheFileIsInWalMode) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("wal");
    const std::string path = (dir / "wal.db").string();
    ServerHarness harness([&](server::ServerConfig& config) { config.databasePath = path; });
    harness.player("device-wal");
    server::Database db(path);
    server::Statement mode(db, "PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.textAt(0), "wal");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest

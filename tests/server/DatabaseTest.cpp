#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/Migrations.h"
#include "server/RequestRecords.h"
#include "server/ServerHarness.h"
#include "server/Statement.h"
#include "server/TestDatabase.h"
#include "server/Transaction.h"

namespace servertest {
namespace {

// The database layer as the commands use it, on whichever engine the tests run on.
class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _dir = ServerHarness::makeTempDir("db");
        _address = TestDatabase::fresh(_dir);
        _db = std::make_unique<server::Database>(_address);
        server::Migrations::migrate(*_db);
    }
    void TearDown() override {
        _db.reset();
        TestDatabase::drop(_address);
        std::filesystem::remove_all(_dir);
    }

    std::int64_t addPlayer(const std::string& name) {
        server::Statement st(*_db, "INSERT INTO players (name, created_at) VALUES (?, 0)");
        st.bind(1, name).run();
        return _db->lastInsertId();
    }

    std::filesystem::path _dir;
    std::string _address;
    std::unique_ptr<server::Database> _db;
};

TEST_F(DatabaseTest, AStatementInUseIsNotHandedOutAgain) {
    const std::int64_t first = addPlayer("Ann");
    const std::int64_t second = addPlayer("Ben");
    EXPECT_EQ(second, first + 1);
    const char* sql = "SELECT id, name FROM players WHERE id >= ? ORDER BY id";
    server::Statement outer(*_db, sql);
    outer.bind(1, first);
    std::vector<std::string> pairs;
    while (outer.step()) {
        // The same text while the outer one is between rows: a statement of its own.
        server::Statement inner(*_db, sql);
        inner.bind(1, outer.int64At(0));
        ASSERT_TRUE(inner.step());
        pairs.push_back(outer.textAt(1) + "/" + inner.textAt(1));
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"Ann/Ann", "Ben/Ben"}));
    // The cached one comes back clean: unbound, from the first row.
    server::Statement again(*_db, sql);
    again.bind(1, second);
    ASSERT_TRUE(again.step());
    EXPECT_EQ(again.textAt(1), "Ben");
}

TEST_F(DatabaseTest, ValuesComeBackAsTheyWentIn) {
    const std::int64_t id = addPlayer("Zoë 漢字 ' \" ; --");
    server::Statement st(*_db,
                         "SELECT name, last_seen IS NULL, last_seen IS NOT NULL, coin, "
                         "NULLIF(coin, 0) FROM players WHERE id = ?");
    st.bind(1, id);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.textAt(0), "Zoë 漢字 ' \" ; --");
    EXPECT_EQ(st.intAt(1), 0);
    EXPECT_EQ(st.intAt(2), 1);
    EXPECT_EQ(st.intAt(3), 0);
    EXPECT_TRUE(st.isNullAt(4));
    EXPECT_FALSE(st.step());

    server::Statement big(*_db, "UPDATE players SET last_seen = ?1, agent = ?2 WHERE id = ?3");
    big.bind(1, std::int64_t{1} << 40).bind(2, "x").bind(3, id).run();
    server::Statement read(*_db, "SELECT last_seen FROM players WHERE id = ?");
    read.bind(1, id);
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.int64At(0), std::int64_t{1} << 40);
}

TEST_F(DatabaseTest, ATransactionLeftUncommittedLeavesNothing) {
    {
        server::Transaction tx(*_db);
        addPlayer("Gone");
    }
    {
        server::Transaction tx(*_db);
        addPlayer("Kept");
        tx.commit();
    }
    // A failed statement aborts its transaction; the next one starts clean.
    EXPECT_THROW(
        {
            server::Transaction tx(*_db);
            addPlayer("Also gone");
            _db->exec("INSERT INTO no_such_table VALUES (1)");
        },
        server::DatabaseError);
    server::Statement st(*_db, "SELECT name FROM players ORDER BY id");
    std::vector<std::string> names;
    while (st.step()) {
        names.push_back(st.textAt(0));
    }
    EXPECT_EQ(names, std::vector<std::string>{"Kept"});
}

TEST_F(DatabaseTest, MigratingAgainChangesNothing) {
    addPlayer("Stays");
    server::Migrations::migrate(*_db);
    EXPECT_EQ(_db->userVersion(), server::Migrations::latestVersion());
    server::Statement st(*_db, "SELECT COUNT(*) FROM players");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.intAt(0), 1);
}

TEST(DatabaseAddressTest, AnUnreachablePostgresServerStopsTheStartWithoutShowingThePassword) {
    server::ServerConfig config;
    config.cipherKey = ServerHarness::kCipherKey;
    config.databasePath = "postgresql://gg:hunter2-secret@127.0.0.1:1/gg";
    server::GameServer gameServer(config);
    std::string error;
    EXPECT_FALSE(gameServer.start(&error));
    EXPECT_NE(error.find("cannot connect to the database"), std::string::npos) << error;
    EXPECT_EQ(error.find("hunter2-secret"), std::string::npos) << error;
}

TEST_F(DatabaseTest, OldAnswersAreForgottenForEveryPlayerAndNewOnesKept) {
    using server::RequestRecords;
    const std::int64_t ann = addPlayer("Ann");
    const std::int64_t ben = addPlayer("Ben");
    const std::int64_t now = ServerHarness::kStart;
    const std::int64_t edge = now - RequestRecords::kKeepSeconds;
    struct Case {
        std::int64_t player;
        const char* id;
        std::int64_t at;
        bool kept;
    };
    const Case cases[] = {{ann, "ann-old-00", edge - 1, false},
                          {ann, "ann-edge-0", edge, true},
                          {ann, "ann-new-00", now, true},
                          {ben, "ben-old-00", edge - 3600, false},
                          {ben, "ben-new-00", now - 60, true}};
    for (const Case& c : cases) {
        RequestRecords::keep(*_db, c.player, c.id, std::string("{\"id\":\"") + c.id + "\"}", c.at);
    }
    RequestRecords::forgetOld(*_db, now);
    for (const Case& c : cases) {
        const auto answer = RequestRecords::answerFor(*_db, c.player, c.id);
        EXPECT_EQ(answer.has_value(), c.kept) << c.id;
    }
    // A record with the same id belongs to its own player only.
    EXPECT_FALSE(RequestRecords::answerFor(*_db, ben, "ann-new-00").has_value());
}

}  // namespace
}  // namespace servertest

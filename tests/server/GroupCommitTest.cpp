/*
 * Checks that commands committed together in one transaction stay independent of each other. The
 * first tests drive GroupCommit directly on a small table and force commands into one group, with
 * some failing or meeting conflicts. The later ones send real plays and purchases from many
 * clients through a server and repeat requests, also across a stop in mid-flight. The rule
 * throughout is that a command takes effect once or not at all, and that a repeated request gets
 * the answer of the first.
 */
#include "server/GroupCommit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"
#include "server/Statement.h"
#include "server/TestDatabase.h"

namespace servertest {
namespace {

// Gives each test its own database with one table. The name is the primary key, so inserting a
// name twice is an easy way to make the database itself fail.
class GroupCommitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _dir = ServerHarness::makeTempDir("group");
        _address = TestDatabase::fresh(_dir);
        _db = std::make_unique<server::Database>(_address);
        _db->execSchema("CREATE TABLE rows (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    }
    void TearDown() override {
        // The connection has to close before its database is dropped and the folder removed. The
        // error_code form of remove_all() keeps a failed clean-up from throwing out of TearDown.
        _db.reset();
        TestDatabase::drop(_address);
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    static void insert(server::Database& db, const std::string& name, int value) {
        server::Statement st(db, "INSERT INTO rows (name, value) VALUES (?, ?)");
        st.bind(1, name).bind(2, value);
        st.run();
    }
    // Reads over the same connection the commits use, sorted so that the result does not depend on
    // the order in which threads got their turn.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        server::Statement st(*_db, "SELECT name FROM rows ORDER BY name");
        while (st.step()) {
            out.push_back(st.textAt(0));
        }
        return out;
    }
    // Runs `first`, which goes on once `rest` all wait, so that all run in one group.
    void runGrouped(server::GroupCommit& commits, const server::GroupCommit::Work& first,
                    const std::vector<server::GroupCommit::Work>& rest,
                    std::vector<std::string>& outcomes) {
        // outcomes[0] belongs to `first` and outcomes[i + 1] to rest[i]. The vector gets its full
        // size before the threads start, since growing it later would move elements they write to.
        outcomes.assign(rest.size() + 1, "");
        const auto runOne = [&](std::size_t i, const server::GroupCommit::Work& work) {
            // An exception that left a thread's function would end the whole process, so failures
            // are turned into text for the test to compare.
            try {
                outcomes[i] = commits.run(work, false);
            } catch (const std::exception& e) {
                outcomes[i] = std::string("failed: ") + e.what();
            }
        };
        std::atomic<bool> firstRunning{false};
        // Keeps the first command busy until the others have all queued up. Without this wait they
        // might arrive after its commit and form groups of their own.
        const server::GroupCommit::Work holding = [&](server::Database& db) {
            firstRunning = true;
            while (commits.waiting() < rest.size()) {
                std::this_thread::yield();
            }
            return first(db);
        };
        std::vector<std::thread> threads;
        threads.emplace_back(runOne, 0, std::cref(holding));
        // The others may start only when the first is running; otherwise one of them could lead
        // the group and the holding command would no longer come first.
        while (!firstRunning) {
            std::this_thread::yield();
        }
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // std::cref passes the work by reference. That is sound because the threads are joined
            // before this function returns.
            threads.emplace_back(runOne, i + 1, std::cref(rest[i]));
        }
        for (auto& t : threads) {
            t.join();
        }
    }

    std::filesystem::path _dir;
    std::string _address;
    std::unique_ptr<server::Database> _db;
};

TEST_F(GroupCommitTest, AFailingCommandInAGroupLeavesTheOthersWrites) {
    server::GroupCommit commits(*_db);
    // Takes the name by value and copies it into the returned function, which runs later on
    // another thread.
    const auto writes = [](std::string name) {
        return [name](server::Database& db) {
            insert(db, name, 1);
            return "ok " + name;
        };
    };
    std::vector<server::GroupCommit::Work> rest = {
        writes("b"),
        // Fails after writing: a bug in a command.
        [](server::Database& db) -> std::string {
            insert(db, "thrown", 1);
            throw std::runtime_error("the command broke");
        },
        writes("c"),
        // Fails in the database itself: a key that exists, after a write of its own.
        [](server::Database& db) -> std::string {
            insert(db, "before-duplicate", 1);
            insert(db, "a", 2);
            return "never";
        },
        writes("d"),
    };
    std::vector<std::string> outcomes;
    runGrouped(commits, writes("a"), rest, outcomes);

    EXPECT_EQ(outcomes[0], "ok a");
    EXPECT_EQ(outcomes[1], "ok b");
    // The messages stay apart: the command's own exception text reaches the caller that sent it,
    // and the neighbours still report success.
    EXPECT_EQ(outcomes[2], "failed: the command broke");
    EXPECT_EQ(outcomes[3], "ok c");
    // Compares just the beginning, because the rest of the text comes from the database.
    EXPECT_EQ(outcomes[4].rfind("failed: ", 0), 0u) << outcomes[4];
    EXPECT_EQ(outcomes[5], "ok d");
    // Both failing commands had written a row before they failed. Neither "thrown" nor
    // "before-duplicate" may remain, while the rows written before and after them in the same
    // group do.
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The five that arrived while the first ran joined its commit.
    EXPECT_EQ(commits.groupsCommitted(), 1u);
    EXPECT_FALSE(_db->inTransaction());
}

TEST_F(GroupCommitTest, AConflictRunsTheCommandAgainAFewTimesWithinItsGroup) {
    server::GroupCommit commits(*_db);
    struct Case {
        const char* name;
        int conflicts;  // how many attempts meet a conflict before one goes through
        bool applied;
    };
    // The names below show that kAttempts is 4. "up-to-the-last" meets 3 conflicts and goes
    // through on its fourth attempt; "every-time" would meet 9, so it is given up after 4.
    const Case cases[] = {
        {"once", 1, true},
        {"up-to-the-last", server::GroupCommit::kAttempts - 1, true},
        {"every-time", server::GroupCommit::kAttempts + 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives outside the work, so undoing an attempt in the database does not reset the count.
        int attempts = 0;
        const server::GroupCommit::Work work = [&](server::Database& db) -> std::string {
            ++attempts;
            // Writes before it reports the conflict, so there is something to undo. The attempt's
            // number is part of the name, which shows later whose row survived: "once-1" must
            // vanish and "once-2" stay.
            insert(db, std::string(c.name) + "-" + std::to_string(attempts), attempts);
            if (attempts <= c.conflicts) {
                // The second argument marks the error as a conflict, the kind that is worth
                // another attempt.
                throw server::DatabaseError("another connection wrote first", true);
            }
            return "done";
        };
        std::string outcome;
        try {
            outcome = commits.run(work, false);
        } catch (const server::DatabaseError& e) {
            // When the attempts run out, the caller gets the conflict error itself, still marked
            // as one.
            EXPECT_TRUE(e.conflict());
            outcome = "failed";
        }
        EXPECT_EQ(outcome, c.applied ? "done" : "failed");
        EXPECT_EQ(attempts, c.applied ? c.conflicts + 1 : server::GroupCommit::kAttempts);
    }
    // Only the attempt that went through left its row.
    EXPECT_EQ(names(), (std::vector<std::string>{"once-2", "up-to-the-last-4"}));
}

// Points of a plausible 25-find play: the finds and ten for each of its three stars.
constexpr int kFullPlayPoints = 25 + 3 * 10;

// Each client's plays move the shared clock on; sessions must outlive all of them.
void longSessions(server::ServerConfig& config) {
    // About 34 years in seconds, far more than the plays add up to.
    config.sessionTtlSeconds = 1 << 30;
}

TEST(GroupedWritesTest, ConcurrentCompletionsAndPurchasesFromManyClientsApplyOnce) {
    ServerHarness harness(longSessions);
    constexpr int kClients = 8;
    constexpr int kStages = 4;
    // One slot for each client, written by its own thread and read after the join, so no lock is
    // needed.
    std::vector<int> hintsBefore(kClients);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            TestClient client = harness.player("device-grouped-" + std::to_string(c));
            hintsBefore[static_cast<std::size_t>(c)] = client.call("getUserInfo").intOf("hint");
            // Every request goes twice, as after a lost answer: the second gets the first's
            // answer, whatever the others' commands around it.
            for (int stage = 1; stage <= kStages; ++stage) {
                // An ASSERT inside the thread's function leaves that function alone; the other
                // clients go on, and the join still works.
                const TestClient::Reply start = startStage(client, stage);
                ASSERT_EQ(start.status(), 0) << start.json;
                EXPECT_EQ(client.resend().json, start.json);
                // Moves the clock on by the length of a play, so that the times sent with the
                // completion are believable.
                harness.advance(kPlaySeconds);
                const TestClient::Reply done =
                    finishStage(client, stage, start.textOf("playidx"), 25, plausibleTimes(25));
                ASSERT_EQ(done.status(), 0) << done.json;
                EXPECT_EQ(client.resend().json, done.json);
            }
            const std::string payment = "grouped-" + std::to_string(c);
            const TestClient::Reply bought =
                client.call("payment/postBuyProduct", {{"product_code", "5ab635ff5a6f6"},
                                                       {"usecoin", "1"},
                                                       {"payment_id", payment + "-1"}});
            EXPECT_EQ(bought.status(), 0) << bought.json;
            // Had the repeat been charged as a new order, it would have been refused for lack of
            // gems, and the two answers would differ.
            EXPECT_EQ(client.resend().json, bought.json);
            // A second hint no longer fits the purse.
            EXPECT_EQ(client
                          .call("payment/postBuyProduct", {{"product_code", "5ab635ff5a6f6"},
                                                           {"usecoin", "1"},
                                                           {"payment_id", payment + "-2"}})
                          .status(),
                      200);
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int c = 0; c < kClients; ++c) {
        SCOPED_TRACE(c);
        TestClient client = harness.client();
        ASSERT_EQ(client.connect("device-grouped-" + std::to_string(c)).status(), 0);
        const TestClient::Reply info = client.call("getUserInfoAll");
        // One purchase of 29, though its request went out twice and a second order was tried.
        EXPECT_EQ(info.intOf("coin"), 50 - 29);
        // A new player's hint count starts unset (-1).
        EXPECT_EQ(info.intOf("hint"), std::max(0, hintsBefore[static_cast<std::size_t>(c)]) + 1);
        // Four stages at 55 points make 220. Counting a repeated completion again would push this
        // and the play counts below too high.
        EXPECT_EQ(info.intOf("score"), kStages * kFullPlayPoints);
        const auto& stages = info.doc["stages"];
        ASSERT_EQ(stages.Size(), static_cast<unsigned>(kStages));
        for (const auto& s : stages.GetArray()) {
            EXPECT_EQ(s["playcount"].GetInt(), 1);
        }
    }
}

TEST(GroupedWritesTest, StoppingWithWritesInFlightAnswersOrFailsEachCommandCleanly) {
    ServerHarness harness(longSessions);
    constexpr int kClients = 8;
    // What one client leaves behind for the check after the restart. Each thread writes to its own
    // element, and the main thread reads them after the join.
    struct Player {
        std::string sessionKey;
        int completions = 0;  // answered ones
        // The request that was in flight when the server stopped, if there was one. It may or may
        // not have been applied.
        std::optional<protocol::WireParams> unanswered;
        // Tells whether that request was a completion. A stage start that is sent again earns no
        // points.
        bool unansweredCompletes = false;
    };
    std::vector<Player> players(kClients);
    std::atomic<int> answered{0};
    std::atomic<int> connected{0};
    std::atomic<bool> stopped{false};
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            Player& me = players[static_cast<std::size_t>(c)];
            TestClient client = harness.player("device-stopping-" + std::to_string(c));
            me.sessionKey = client.sessionKey;
            ++connected;
            // One stage again and again; each answer is whole and right, or none comes. Answers
            // the play's number.
            const auto send = [&](protocol::WireParams request, bool completes) {
                const TestClient::Reply reply = client.post(request);
                if (reply.http != 200) {
                    me.unanswered = request;
                    me.unansweredCompletes = completes;
                    return std::optional<std::string>();
                }
                EXPECT_EQ(reply.status(), 0) << reply.json;
                ++answered;
                return std::optional<std::string>(reply.textOf("playidx"));
            };
            while (!stopped) {
                const auto start =
                    send(client.build("stage/postStageStart",
                                      {{"episode", "1"}, {"stage", "1"}, {"gametype", "1"}}),
                         false);
                if (!start) {
                    return;
                }
                harness.advance(kPlaySeconds);
                const TestClient::Fields fields = {{"stage", "1"},
                                                   {"episode", "1"},
                                                   {"step", "5"},
                                                   {"playidx", *start},
                                                   {"star", "3"},
                                                   {"bestscore", "25"},
                                                   {"timelist", plausibleTimes(25)},
                                                   {"playtime", std::to_string(kPlaySeconds)},
                                                   {"gametype", "1"}};
                if (!send(client.build("stage/postStageCompleted", fields), true)) {
                    return;
                }
                // Counts answered completions; one that got no answer is settled after the
                // restart.
                ++me.completions;
            }
        });
    }
    // Under load a client may still be connecting when the others have had many answers;
    // the stop is for commands in flight, not for a player who never had a session.
    while (connected < kClients || answered < 10 * kClients) {
        std::this_thread::yield();
    }
    // Stops the server before `stopped` is set. The other way round, the clients could leave their
    // loops first and no command would be in flight.
    harness.gameServer().stop();
    stopped = true;
    for (auto& t : threads) {
        t.join();
    }

    // On the same database again, each request that got no answer goes once more, with its
    // id: applied before the stop or not, it counts once.
    const std::unique_ptr<server::GameServer> again = harness.anotherInstance();
    for (int c = 0; c < kClients; ++c) {
        SCOPED_TRACE(c);
        Player& me = players[static_cast<std::size_t>(c)];
        TestClient client = harness.clientOf(*again);
        // Takes up the old session instead of connecting anew, so the sessions must have outlived
        // the stop as well.
        client.sessionKey = me.sessionKey;
        if (me.unanswered) {
            // The server either repeats the stored answer or applies the request now, and the
            // client cannot tell which. With 3 answered completions and one unanswered, the total
            // must be 4 * 55 = 220 in both cases.
            const TestClient::Reply reply = client.resend(*me.unanswered);
            ASSERT_EQ(reply.status(), 0) << reply.json;
            if (me.unansweredCompletes) {
                ++me.completions;
                EXPECT_EQ(reply.textOf("totalpoint"),
                          std::to_string(me.completions * kFullPlayPoints));
            }
        }
        // Also covers the clients with nothing left unanswered: what was answered before the stop
        // must have been saved.
        EXPECT_EQ(client.call("getUserInfo").intOf("score"), me.completions * kFullPlayPoints);
    }
}

}  // namespace
}  // namespace servertest

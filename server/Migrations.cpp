/*
 * Holds the database schema as SQL steps and applies those a database has not had yet. The version
 * stored in the database tells how many steps it has been through, and migrate runs the rest in
 * order, recording the version after each. A database that is already far enough is recognised
 * without opening a transaction; otherwise the work is done under an exclusive lock, and the
 * version is read again once that lock is held. Steps only lead upwards: there is no way back to a
 * lower version.
 */
#include "server/Migrations.h"

#include <string>

#include "server/Transaction.h"

namespace server {

namespace {

// Version 1: players, sessions and everything a play books.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_id TEXT NOT NULL DEFAULT '',
    social_id TEXT NOT NULL DEFAULT '',
    game_player_id TEXT NOT NULL DEFAULT '',
    user_key TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    picture TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    agent TEXT NOT NULL DEFAULT '',
    avatar_type INTEGER NOT NULL DEFAULT 0,
    coin INTEGER NOT NULL DEFAULT 0,
    life INTEGER NOT NULL DEFAULT 0,
    life_max INTEGER NOT NULL DEFAULT 0,
    life_time INTEGER NOT NULL DEFAULT 0,
    hint INTEGER NOT NULL DEFAULT -1,
    stage INTEGER NOT NULL DEFAULT 0,
    rate_count INTEGER NOT NULL DEFAULT 0,
    last_ad_time INTEGER NOT NULL DEFAULT 0,
    total_payment_cents INTEGER NOT NULL DEFAULT 0,
    onemore_count INTEGER NOT NULL DEFAULT 0,
    onemore_payment INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL DEFAULT 0,
    last_seen INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_device ON players(device_id);
CREATE INDEX players_by_social ON players(social_id);

CREATE TABLE sessions (
    session_key TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    last_used INTEGER NOT NULL
);
CREATE INDEX sessions_by_player ON sessions(player_id);

CREATE TABLE episodes (
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    episode INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 1,
    arrive TEXT NOT NULL DEFAULT '',
    departure TEXT NOT NULL DEFAULT '0000-00-00',
    reward_hint INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, episode)
);

CREATE TABLE stage_records (
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    stage INTEGER NOT NULL,
    star INTEGER NOT NULL DEFAULT 0,
    play_count INTEGER NOT NULL DEFAULT 0,
    best_score INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, stage)
);

CREATE TABLE landmark_records (
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    landmark INTEGER NOT NULL,
    star INTEGER NOT NULL DEFAULT 0,
    play_count INTEGER NOT NULL DEFAULT 0,
    best_score INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, landmark)
);

CREATE TABLE plays (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    stage INTEGER NOT NULL,
    game_type INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    completed_at INTEGER,
    best_score INTEGER NOT NULL DEFAULT 0,
    star INTEGER NOT NULL DEFAULT 0,
    timelist TEXT NOT NULL DEFAULT '',
    plausible INTEGER NOT NULL DEFAULT 0,
    points INTEGER NOT NULL DEFAULT 0,
    answer TEXT NOT NULL DEFAULT '',
    ad_chances INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX plays_by_player ON plays(player_id, stage, game_type);
CREATE INDEX plays_recorded ON plays(stage, game_type, plausible, completed_at);

CREATE TABLE weekly_scores (
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    week INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, week)
);
CREATE INDEX weekly_ranking ON weekly_scores(week, score DESC);

CREATE TABLE daily_stamps (
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    day INTEGER NOT NULL,
    stamp INTEGER NOT NULL,
    PRIMARY KEY (player_id, day)
);

CREATE TABLE admin_gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    title TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    type INTEGER NOT NULL DEFAULT 1,
    category INTEGER NOT NULL DEFAULT 4,
    subcategory INTEGER NOT NULL DEFAULT 0,
    amount INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    claimed_at INTEGER
);
CREATE INDEX admin_gifts_by_player ON admin_gifts(player_id, claimed_at);

CREATE TABLE purchases (
    payment_id TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    product_id TEXT NOT NULL,
    use_coin INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX purchases_by_player ON purchases(player_id, product_id);

CREATE TABLE ad_plays (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    ad_type INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    rewarded_at INTEGER,
    amount INTEGER NOT NULL DEFAULT 0
);
)sql";

// Version 2: the first-purchase offer clock and welcome-back gifts.
constexpr const char* kVersion2 = R"sql(
ALTER TABLE players ADD COLUMN first_offer_at INTEGER NOT NULL DEFAULT 0;
CREATE TABLE welcome_gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    amount INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    claimed_at INTEGER
);
CREATE INDEX welcome_gifts_by_player ON welcome_gifts(player_id, claimed_at);
)sql";

// Version 3: the last answer per player, to answer a resent command without applying it again.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE last_commands (
    player_id INTEGER PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
    fingerprint TEXT NOT NULL,
    answer TEXT NOT NULL,
    at INTEGER NOT NULL
);
)sql";

// Version 4: answers by the client's request id; the last-command record matched requests by
// their content and so took two alike commands in a row for one.
constexpr const char* kVersion4 = R"sql(
DROP TABLE last_commands;
CREATE TABLE request_answers (
    player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
    request_id TEXT NOT NULL,
    answer TEXT NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (player_id, request_id)
);
CREATE INDEX request_answers_by_age ON request_answers(player_id, at);
)sql";

// Version 5: the hints a play has paid for, by the order the game numbers them in.
constexpr const char* kVersion5 = R"sql(
ALTER TABLE plays ADD COLUMN hints_used INTEGER NOT NULL DEFAULT 0;
)sql";

// Version 6: the newest signed login per social id, and the accounts each device opened.
constexpr const char* kVersion6 = R"sql(
CREATE TABLE social_logins (
    social_id TEXT PRIMARY KEY,
    issued_at INTEGER NOT NULL
);
CREATE TABLE new_accounts (
    device_id TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX new_accounts_by_device ON new_accounts(device_id, created_at);
)sql";

// Version 7: old answers are forgotten for all players at once, by their age alone.
constexpr const char* kVersion7 = R"sql(
DROP INDEX request_answers_by_age;
CREATE INDEX request_answers_by_time ON request_answers(at);
)sql";

// The position in this list is the version: entry 0 makes version 1, entry 6 makes version 7. New
// steps go at the end. A step that databases have already been through must stay as it is, since
// they will not run it again and would differ from new ones. The order matters as well: step 4
// drops the table step 3 created, and step 7 drops an index of step 4. A step adding a NOT NULL
// column to a table with rows needs a default, as steps 2 and 5 give.
constexpr const char* kSteps[] = {kVersion1, kVersion2, kVersion3, kVersion4,
                                  kVersion5, kVersion6, kVersion7};
// Counted from the list, so adding a step raises the latest version by itself.
constexpr int kLatest = static_cast<int>(sizeof(kSteps) / sizeof(kSteps[0]));
// The advisory lock key of schema changes.
constexpr std::int64_t kMigrationLock = 0x6767'0001;

}  // namespace

int Migrations::latestVersion() {
    return kLatest;
}

void Migrations::migrate(Database& db, int target) {
    // Any target outside the known range means the latest, so both -1 and 99 become 7. Zero is
    // within the range and asks for no steps at all.
    if (target < 0 || target > kLatest) {
        target = kLatest;
    }
    const auto check = [](int current) {
        // An equal version passes: with 7 steps known, 7 is accepted and 8 throws.
        if (current > kLatest) {
            throw DatabaseError("the database was written by a newer server (schema version " +
                                std::to_string(current) + ")");
        }
    };
    // The usual case at start-up, when nothing is due: neither the transaction nor the lock is
    // needed.
    if (db.userVersion() >= target) {
        // A database from a newer server also ends up in this branch, as its version is above
        // every target. Without the check it would be taken for up to date: version 8 with target
        // 7 would simply return.
        check(db.userVersion());
        return;
    }
    // Instances starting together on one database take turns; the later one finds the work
    // done.
    Transaction tx(db);
    // Must come before the version is read below. Two instances that both read version 5 would
    // both run step 6, and the second would fail on creating social_logins, which exists by then.
    db.lockExclusive(kMigrationLock);
    // The version seen before the lock may be out of date, since another instance can have
    // migrated in between. Only this second reading decides which steps run.
    const int current = db.userVersion();
    // Repeated because the instance that held the lock before may have been a newer server.
    check(current);
    // From version 5 to target 7 this runs entries 5 and 6 of the list, making versions 6 and 7.
    // If another instance has done the work, the loop runs no step and an empty transaction is
    // committed.
    for (int version = current + 1; version <= target; ++version) {
        db.execSchema(kSteps[version - 1]);
        // Recorded in the same transaction as the step, so the schema and its version number take
        // effect together.
        db.setUserVersion(version);
    }
    // Reached only when every due step succeeded; an exception from any of them leaves without
    // committing.
    tx.commit();
}

}  // namespace server

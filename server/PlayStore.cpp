/*
 * Keeps one row per started stage in the plays table, from opening through extra chances and hints
 * to completion. A play begins with open(), whose returned id the later updates take. The two
 * lookups share one column list and one row reader, and they report a missing play as an empty
 * optional. The class holds no state of its own: callers pass in the database and the current
 * time, so a transaction around several calls is theirs to arrange.
 */
#include "server/PlayStore.h"

#include "server/Statement.h"

namespace server {

namespace {

// readPlay() reads these by position, so a column added or moved here has to change there too. The
// fifth entry is a condition, not a column: it turns the completion time into a yes or no.
constexpr const char* kColumns =
    "id, player_id, stage, game_type, completed_at IS NOT NULL, answer, ad_chances, hints_used, "
    "started_at";

PlayStore::Play readPlay(const Statement& st) {
    PlayStore::Play p;
    p.id = st.int64At(0);
    p.playerId = st.int64At(1);
    p.stage = st.intAt(2);
    p.gameType = st.intAt(3);
    p.completed = st.intAt(4) != 0;
    p.answer = st.textAt(5);
    p.adChances = st.intAt(6);
    p.hintsUsed = st.intAt(7);
    p.startedAt = st.int64At(8);
    return p;
}

}  // namespace

std::int64_t PlayStore::open(Database& db, std::int64_t playerId, int stage, int gameType,
                             std::int64_t now) {
    Statement st(db,
                 "INSERT INTO plays (player_id, stage, game_type, started_at) VALUES (?, ?, ?, ?)");
    st.bind(1, playerId).bind(2, stage).bind(3, gameType).bind(4, now);
    st.run();
    return db.lastInsertId();
}

// Matching on the player as well as the play id means another player's play id gives the same
// empty answer as an unknown one.
std::optional<PlayStore::Play> PlayStore::find(Database& db, std::int64_t playerId,
                                               std::int64_t playId) {
    const std::string sql =
        std::string("SELECT ") + kColumns + " FROM plays WHERE id = ? AND player_id = ?";
    Statement st(db, sql.c_str());
    st.bind(1, playId).bind(2, playerId);
    if (!st.step()) {
        return std::nullopt;
    }
    return readPlay(st);
}

// Ids serve as the measure of newest, so two plays started within the same second still have a
// definite order.
std::optional<PlayStore::Play> PlayStore::latest(Database& db, std::int64_t playerId, int stage,
                                                 int gameType, bool openOnly) {
    const std::string sql = std::string("SELECT ") + kColumns +
                            " FROM plays WHERE player_id = ? AND stage = ? AND game_type = ?" +
                            (openOnly ? " AND completed_at IS NULL" : "") +
                            " ORDER BY id DESC LIMIT 1";
    Statement st(db, sql.c_str());
    st.bind(1, playerId).bind(2, stage).bind(3, gameType);
    if (!st.step()) {
        return std::nullopt;
    }
    return readPlay(st);
}

// Filling completed_at is what ends a play: from then on readPlay() reports it as completed and
// latest() with openOnly passes over it.
void PlayStore::complete(Database& db, std::int64_t playId, const Completion& c, std::int64_t now) {
    Statement st(db,
                 "UPDATE plays SET completed_at = ?, best_score = ?, star = ?, timelist = ?, "
                 "plausible = ?, points = ?, answer = ? WHERE id = ?");
    st.bind(1, now)
        .bind(2, c.bestScore)
        .bind(3, c.star)
        .bind(4, c.timelist)
        .bind(5, c.plausible ? 1 : 0)
        .bind(6, c.points)
        .bind(7, c.answer)
        .bind(8, playId);
    st.run();
}

// Adding inside the statement needs no earlier read, so a stale Play in memory cannot overwrite
// the count.
void PlayStore::addAdChance(Database& db, std::int64_t playId) {
    Statement st(db, "UPDATE plays SET ad_chances = ad_chances + 1 WHERE id = ?");
    st.bind(1, playId);
    st.run();
}

// Stores the given order number as it is and adds nothing, so repeating the call with the same
// order leaves the same value.
void PlayStore::setHintsUsed(Database& db, std::int64_t playId, int order) {
    Statement st(db, "UPDATE plays SET hints_used = ? WHERE id = ?");
    st.bind(1, order).bind(2, playId);
    st.run();
}

}  // namespace server

/*
 * Reads and writes a player's stage records, landmark records and cities, held in the tables
 * stage_records, landmark_records and episodes. Each method runs a single SQL statement narrowed
 * to one player id, and nothing is remembered between calls. The reading methods go through small
 * helpers that bind the parameters and pick columns by position, so a SELECT list and its helper
 * must change together. No transaction is opened here, so a caller whose changes must stand or
 * fall together has to provide one. Totals are computed from the records on each call rather than
 * stored.
 */
#include "server/ProgressStore.h"

#include "server/GameRules.h"
#include "server/Statement.h"

namespace server {

namespace {

// Expects the columns star, play_count, best_score in that order, because they fill Record by
// position. An empty result means there is no row, which differs from a row that exists with zero
// stars.
std::optional<ProgressStore::Record> readRecord(Database& db, const char* sql,
                                                std::int64_t playerId, int number) {
    Statement st(db, sql);
    st.bind(1, playerId).bind(2, number);
    if (!st.step()) {
        return std::nullopt;
    }
    return ProgressStore::Record{st.intAt(0), st.intAt(1), st.intAt(2)};
}

// Here the stage or landmark number is column 0, so the record's own columns sit one place further
// right than in readRecord(). The order of the result is whatever the SQL asks for, and a player
// without rows gets an empty vector.
std::vector<std::pair<int, ProgressStore::Record>> readRecords(Database& db, const char* sql,
                                                               std::int64_t playerId) {
    Statement st(db, sql);
    st.bind(1, playerId);
    std::vector<std::pair<int, ProgressStore::Record>> out;
    while (st.step()) {
        out.emplace_back(st.intAt(0), ProgressStore::Record{st.intAt(1), st.intAt(2), st.intAt(3)});
    }
    return out;
}

// The statement must already stand on a row. Both SELECTs on episodes list their five columns in
// this same order, so a column added to one has to be added to the other and here.
ProgressStore::Episode readEpisode(const Statement& st) {
    ProgressStore::Episode e;
    e.episode = st.intAt(0);
    e.status = st.intAt(1);
    e.arrive = st.textAt(2);
    e.departure = st.textAt(3);
    e.rewardHint = st.intAt(4);
    return e;
}

// Runs a query that yields one number for a player and an inclusive range a to b. It serves sums
// as well as counts, since only the first column of the first row is read.
int countOf(Database& db, const char* sql, std::int64_t playerId, int a, int b) {
    Statement st(db, sql);
    st.bind(1, playerId).bind(2, a).bind(3, b);
    return st.step() ? st.intAt(0) : 0;
}

// The same over the stage numbers of one episode.
int countOverEpisode(Database& db, const char* sql, std::int64_t playerId, int episode) {
    // The range is counted back from the episode's last stage. Both ends are included by BETWEEN,
    // hence the + 1: without it the previous episode's last stage would be counted too.
    const int last = GameRules::lastStageOf(episode);
    return countOf(db, sql, playerId, last - GameRules::kStagesPerEpisode + 1, last);
}

// A landmark row alone does not mean it is built: bookLandmark() also leaves a row with zero stars
// when a first play does not count, and star > 0 keeps such rows out.
constexpr const char* kLandmarksBuiltBetween =
    "SELECT COUNT(*) FROM landmark_records WHERE player_id = ? AND star > 0 AND landmark "
    "BETWEEN ? AND ?";

}  // namespace

std::optional<ProgressStore::Record> ProgressStore::stage(Database& db, std::int64_t playerId,
                                                          int stage) {
    return readRecord(db,
                      "SELECT star, play_count, best_score FROM stage_records WHERE player_id = ? "
                      "AND stage = ?",
                      playerId, stage);
}

std::optional<ProgressStore::Record> ProgressStore::landmark(Database& db, std::int64_t playerId,
                                                             int landmark) {
    return readRecord(db,
                      "SELECT star, play_count, best_score FROM landmark_records WHERE player_id "
                      "= ? AND landmark = ?",
                      playerId, landmark);
}

// Insert and update are one statement, so the caller need not know whether the stage was played
// before. Stars and best score are compared separately: a stored 2 stars and 900 points met by 3
// stars and 700 points become 3 stars and 900 points, a pair no single play reached.
void ProgressStore::bookStage(Database& db, std::int64_t playerId, int stage, int star,
                              int bestScore, bool counts) {
    Statement st(
        db,
        "INSERT INTO stage_records (player_id, stage, star, play_count, best_score) "
        "VALUES (?1, ?2, ?3, 1, ?4) ON CONFLICT (player_id, stage) DO UPDATE SET "
        "play_count = stage_records.play_count + 1, "
        "star = CASE WHEN excluded.star > stage_records.star THEN excluded.star ELSE "
        "stage_records.star END, best_score = CASE WHEN excluded.best_score > "
        "stage_records.best_score THEN excluded.best_score ELSE stage_records.best_score END");
    // A play that does not count is bound as 0 stars and 0 points. Zero never beats a stored value
    // of zero or more, so only play_count moves; on a first play it creates the row with zeros.
    st.bind(1, playerId).bind(2, stage).bind(3, counts ? star : 0).bind(4, counts ? bestScore : 0);
    st.run();
}

// Follows the same rules as bookStage(), on its own table and with the landmark number in the
// conflict key. A change to how plays are booked has to be made in both statements.
void ProgressStore::bookLandmark(Database& db, std::int64_t playerId, int landmark, int star,
                                 int bestScore, bool counts) {
    Statement st(db,
                 "INSERT INTO landmark_records (player_id, landmark, star, play_count, best_score) "
                 "VALUES (?1, ?2, ?3, 1, ?4) ON CONFLICT (player_id, landmark) DO UPDATE SET "
                 "play_count = landmark_records.play_count + 1, "
                 "star = CASE WHEN excluded.star > landmark_records.star THEN excluded.star ELSE "
                 "landmark_records.star END, best_score = CASE WHEN excluded.best_score > "
                 "landmark_records.best_score THEN excluded.best_score ELSE "
                 "landmark_records.best_score END");
    st.bind(1, playerId)
        .bind(2, landmark)
        .bind(3, counts ? star : 0)
        .bind(4, counts ? bestScore : 0);
    st.run();
}

std::vector<std::pair<int, ProgressStore::Record>> ProgressStore::stages(Database& db,
                                                                         std::int64_t playerId) {
    return readRecords(db,
                       "SELECT stage, star, play_count, best_score FROM stage_records WHERE "
                       "player_id = ? ORDER BY stage",
                       playerId);
}

std::vector<std::pair<int, ProgressStore::Record>> ProgressStore::landmarks(Database& db,
                                                                            std::int64_t playerId) {
    return readRecords(db,
                       "SELECT landmark, star, play_count, best_score FROM landmark_records WHERE "
                       "player_id = ? ORDER BY landmark",
                       playerId);
}

std::optional<ProgressStore::Episode> ProgressStore::episode(Database& db, std::int64_t playerId,
                                                             int episode) {
    Statement st(db,
                 "SELECT episode, status, arrive, departure, reward_hint FROM episodes WHERE "
                 "player_id = ? AND episode = ?");
    st.bind(1, playerId).bind(2, episode);
    if (!st.step()) {
        return std::nullopt;
    }
    return readEpisode(st);
}

std::vector<ProgressStore::Episode> ProgressStore::episodes(Database& db, std::int64_t playerId,
                                                            int maxEpisode) {
    Statement st(db,
                 "SELECT episode, status, arrive, departure, reward_hint FROM episodes WHERE "
                 "player_id = ? AND episode <= ? ORDER BY episode");
    // The limit is inclusive. Cities stored beyond maxEpisode stay in the table and are merely
    // left out of the list.
    st.bind(1, playerId).bind(2, maxEpisode);
    std::vector<Episode> out;
    while (st.step()) {
        out.push_back(readEpisode(st));
    }
    return out;
}

int ProgressStore::lastEpisode(Database& db, std::int64_t playerId) {
    Statement st(db, "SELECT MAX(episode) FROM episodes WHERE player_id = ?");
    st.bind(1, playerId);
    // MAX over no rows still yields one row, holding NULL, so testing step() alone would not
    // notice a player without cities. Such a player is taken to be in episode 1.
    if (!st.step() || st.isNullAt(0)) {
        return 1;
    }
    return st.intAt(0);
}

// Adding a city that is already there changes nothing: its status and first arrival date stay as
// they are, so a repeated call cannot set a finished city back to status 1.
void ProgressStore::addEpisode(Database& db, std::int64_t playerId, int episode,
                               const std::string& arrive) {
    Statement st(db,
                 "INSERT INTO episodes (player_id, episode, status, arrive) VALUES (?, ?, 1, ?) "
                 "ON CONFLICT (player_id, episode) DO NOTHING");
    st.bind(1, playerId).bind(2, episode).bind(3, arrive);
    st.run();
}

// This and the two setters below only update. If the player has no row for the episode, nothing is
// written and nothing is reported, so addEpisode() has to come first.
void ProgressStore::setEpisodeStatus(Database& db, std::int64_t playerId, int episode, int status) {
    Statement st(db, "UPDATE episodes SET status = ? WHERE player_id = ? AND episode = ?");
    st.bind(1, status).bind(2, playerId).bind(3, episode);
    st.run();
}

void ProgressStore::setDeparture(Database& db, std::int64_t playerId, int episode,
                                 const std::string& date) {
    Statement st(db, "UPDATE episodes SET departure = ? WHERE player_id = ? AND episode = ?");
    st.bind(1, date).bind(2, playerId).bind(3, episode);
    st.run();
}

// Replaces the stored number with the given one and does not add to it.
void ProgressStore::setRewardHint(Database& db, std::int64_t playerId, int episode, int hints) {
    Statement st(db, "UPDATE episodes SET reward_hint = ? WHERE player_id = ? AND episode = ?");
    st.bind(1, hints).bind(2, playerId).bind(3, episode);
    st.run();
}

// SUM over no rows is NULL, which COALESCE turns into 0 for an episode not played yet. The same
// holds for episodePlays().
int ProgressStore::episodeStars(Database& db, std::int64_t playerId, int episode) {
    return countOverEpisode(db,
                            "SELECT COALESCE(SUM(star), 0) FROM stage_records WHERE player_id = ? "
                            "AND stage BETWEEN ? AND ?",
                            playerId, episode);
}

// Adds up plays and not stages, so a stage played four times counts as 4, whether or not those
// plays counted for stars.
int ProgressStore::episodePlays(Database& db, std::int64_t playerId, int episode) {
    return countOverEpisode(db,
                            "SELECT COALESCE(SUM(play_count), 0) FROM stage_records WHERE "
                            "player_id = ? AND stage BETWEEN ? AND ?",
                            playerId, episode);
}

int ProgressStore::episodeLandmarks(Database& db, std::int64_t playerId, int episode) {
    // Landmark numbers run on across episodes from 1, so episode 1 ends at kLandmarksPerEpisode
    // and episode 2 starts at the number after it.
    const int last = episode * GameRules::kLandmarksPerEpisode;
    return countOf(db, kLandmarksBuiltBetween, playerId, last - GameRules::kLandmarksPerEpisode + 1,
                   last);
}

int ProgressStore::totalLandmarks(Database& db, std::int64_t playerId) {
    return countOf(db, kLandmarksBuiltBetween, playerId, 1, GameRules::kLandmarks);
}

bool ProgressStore::landmarkOpen(Database& db, std::int64_t playerId, int landmark) {
    // Landmark n belongs to stages 5n - 4 to 5n: landmark 1 to stages 1 to 5, landmark 3 to stages
    // 11 to 15. A stage never played has no row and so lowers the count, which keeps the landmark
    // closed.
    const int last = landmark * 5;
    return countOf(db,
                   "SELECT COUNT(*) FROM stage_records WHERE player_id = ? AND star >= 3 AND "
                   "stage BETWEEN ? AND ?",
                   playerId, last - 4, last) == 5;
}

}  // namespace server

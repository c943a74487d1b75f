/*
 * Keeps one running score per player and week in weekly_scores and reads it back singly or as a
 * ranking. Adding points and reading the new total happen in one SQL statement, so no separate
 * read is needed.
 */
#include "server/WeeklyTournament.h"

#include "server/Statement.h"

namespace server {

int WeeklyTournament::score(Database& db, std::int64_t playerId, std::int64_t week) {
    Statement st(db, "SELECT score FROM weekly_scores WHERE player_id = ? AND week = ?");
    st.bind(1, playerId).bind(2, week);
    // A player without a row for the week has a score of 0.
    return st.step() ? st.intAt(0) : 0;
}

int WeeklyTournament::addPoints(Database& db, std::int64_t playerId, std::int64_t week,
                                int points) {
    // The first points of a week insert the row, later ones add to it: a stored 40 plus 15 returns
    // 55.
    Statement st(
        db,
        "INSERT INTO weekly_scores (player_id, week, score) VALUES (?, ?, ?) "
        "ON CONFLICT (player_id, week) DO UPDATE SET score = weekly_scores.score + excluded.score "
        "RETURNING score");
    st.bind(1, playerId).bind(2, week).bind(3, points);
    return st.step() ? st.intAt(0) : 0;
}

std::vector<WeeklyTournament::Row> WeeklyTournament::ranking(Database& db, std::int64_t week,
                                                             int limit) {
    // Equal scores fall back to the lower player id, which keeps the order stable between calls.
    // Zero scores are left out, and the join leaves out scores without a player row.
    Statement st(db,
                 "SELECT p.id, p.name, p.picture, p.avatar_type, w.score FROM weekly_scores w "
                 "JOIN players p ON p.id = w.player_id WHERE w.week = ? AND w.score > 0 "
                 "ORDER BY w.score DESC, p.id ASC LIMIT ?");
    st.bind(1, week).bind(2, limit);
    std::vector<Row> rows;
    while (st.step()) {
        Row row;
        row.useridx = std::to_string(st.int64At(0));
        row.name = st.textAt(1);
        row.photoUrl = st.textAt(2);
        row.avatarType = st.intAt(3);
        row.score = st.intAt(4);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace server

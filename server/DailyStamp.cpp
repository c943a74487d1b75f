/*
 * Derives the due stamp field from the player's newest row, records a claim as a new row and maps
 * a field to its reward. A claim stores the day it is given unchecked, so that should come from
 * the due lookup.
 */
#include "server/DailyStamp.h"

#include "server/Calendar.h"
#include "server/Statement.h"

namespace server {

int DailyStamp::dueDay(Database& db, std::int64_t playerId, std::int64_t now) {
    const std::int64_t today = Calendar::dayOf(now);
    Statement st(db,
                 "SELECT day, stamp FROM daily_stamps WHERE player_id = ? ORDER BY day DESC "
                 "LIMIT 1");
    st.bind(1, playerId);
    if (!st.step()) {
        return 1;
    }
    const std::int64_t lastDay = st.int64At(0);
    const int lastStamp = st.intAt(1);
    // A stored day after today, as when the clock was set back, also counts as claimed.
    if (lastDay >= today) {
        return 0;
    }
    if (lastDay == today - 1) {
        // Field 3 leads to 3 % 7 + 1 = 4, and field 7 to 1.
        return lastStamp % 7 + 1;
    }
    return 1;
}

void DailyStamp::claim(Database& db, std::int64_t playerId, std::int64_t now, int day) {
    Statement st(db, "INSERT INTO daily_stamps (player_id, day, stamp) VALUES (?, ?, ?)");
    st.bind(1, playerId).bind(2, Calendar::dayOf(now)).bind(3, day);
    st.run();
}

DailyStamp::Reward DailyStamp::rewardOf(int day) {
    switch (day) {
        case 2:
            return {4, 10};
        case 3:
            return {4, 15};
        case 4:
            return {5, 1};
        case 5:
            return {4, 25};
        case 6:
            return {4, 35};
        case 7:
            return {5, 2};
        default:
            return {4, 5};
    }
}

}  // namespace server

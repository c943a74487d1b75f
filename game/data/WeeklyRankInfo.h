#pragma once

#include <string>

// One row of a weekly ranking.
struct WeeklyRankInfo {
    std::string name;
    std::string photourl;
    std::string useridx;
    int avatartype = 0;
    int score = 0;
    int rank = 0;  // position in the list, filled by the leaderboard
};

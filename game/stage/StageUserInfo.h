#pragma once

#include <string>
#include <vector>

// One participant of a match: the player or an opponent whose recorded find times are
// replayed during the stage.
struct StageUserInfo {
    // The number of finds a whole stage holds; shorter recorded lists are carried on to it.
    static constexpr int FULL_TIMELIST = 25;

    std::string name;
    std::string useridx;
    std::string picture;
    // Seconds of each find in find order, as decimal text; consumed from the front.
    std::vector<std::string> timelist;
    int weeklypoint = 0;
    // Finds in the current match.
    int point = 0;
    // 0: show the photo.
    int avatartype = 0;

    // Carries a recorded list on to FULL_TIMELIST entries at its average pace.
    static void extendTimelist(std::vector<std::string>& timelist);
};

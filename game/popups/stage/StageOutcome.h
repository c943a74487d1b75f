#pragma once

#include <functional>

struct UserStage;

// What a cleared match tells the next map visit: the stage whose star record improved, a
// free gift offer, and the analytics milestone reached. Decided when the result opens and
// applied only once the server has booked the play.
struct StageOutcome {
    // 0: no new record.
    int updateStage = 0;
    bool freeGift = false;
    // 1, 2 or 3 for the fifth, tenth and twentieth stage; 0 otherwise.
    int milestone = 0;

    // random(min, max) draws an integer of min..max.
    using Random = std::function<int(int min, int max)>;

    // record: the player's record of the stage before this play, or null.
    static StageOutcome decide(int stage, int stars, const UserStage* record, int gems,
                               int watchSeconds, const Random& random);
    // Whether a gift draw hits for a player holding `gems`.
    static bool drawGift(int gems, const Random& random);
};

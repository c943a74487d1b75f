#include "popups/stage/StageOutcome.h"

#include "data/UserStage.h"

namespace {

// A gift needs a rewarded video to pay for it; one is offered only this long after the last.
constexpr int VIDEO_GAP_SECONDS = 300;

}  // namespace

bool StageOutcome::drawGift(int gems, const Random& random) {
    // Players with fewer gems are offered gifts more often.
    if (gems < 50) {
        return random(1, 100) % 4 == 2;
    }
    if (gems < 200) {
        return random(1, 600) % 6 == 2;
    }
    if (gems < 500) {
        return random(1, 1000) % 10 == 2;
    }
    return random(1, 1000) % 20 == 2;
}

StageOutcome StageOutcome::decide(int stage, int stars, const UserStage* record, int gems,
                                  int watchSeconds, const Random& random) {
    StageOutcome out;
    if (stars < 1) {
        return out;
    }
    if (record && record->star != 0 && record->star >= stars) {
        return out;
    }
    out.updateStage = stage;
    if (stage == 4) {
        out.freeGift = !record || record->star == 0;
    } else if (stage >= 6) {
        out.freeGift = drawGift(gems, random) && watchSeconds > VIDEO_GAP_SECONDS;
    }
    switch (stage) {
        case 5:
            out.milestone = 1;
            break;
        case 10:
            out.milestone = 2;
            break;
        case 20:
            out.milestone = 3;
            break;
        default:
            break;
    }
    return out;
}

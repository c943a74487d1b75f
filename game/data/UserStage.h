#pragma once

// The player's record of one stage (or landmark stage).
struct UserStage {
    int star = 0;
    int stage = 0;
    int playcount = 0;
    int bestscore = 0;
};

#pragma once

#include <string>

// What a granted stage start leaves for the stage scene: the definition to play, the
// player's record of the stage and the server's id of this play. The stage state is made
// from it (StageInfo::create(stage, definition, 1, landmark, playCount), then its episode,
// playIdx and star).
struct StageLoadInfo {
    int stage = 0;
    bool landmark = false;
    // The profile's current episode when the stage loaded.
    int episode = 0;
    std::string definition;
    int playCount = 0;
    int star = 0;
    std::string playIdx;
    // The patch sheet loaded into the sprite-frame cache, and whether it loaded.
    std::string sheetPath;
    bool sheetLoaded = false;
};

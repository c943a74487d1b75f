#pragma once

#include <string>

// Where a stage's picture files are: the first city ships with the game, the others come
// from the downloaded pack of the current pack version.
class StageFiles {
  public:
    // The last three characters of "000" followed by the number.
    static std::string episodeCode(int episode);
    // The last four characters of "0000" followed by the number.
    static std::string stageCode(int stage);
    // "images/stageimg/" below episode 2, else the pack folder in the writable folder.
    static std::string packFolder(int episode);
    // The sprite sheet of a stage's patches.
    static std::string patchSheet(int episode, int stage, bool landmark);
};

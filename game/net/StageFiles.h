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
    // The 500 x 500 picture of a step (landmark stages have one).
    static std::string stepPicture(int episode, int stage, int step, bool landmark);
    // A patch's frame name inside the sheet: "0<step>/<id>.png", or "<stage4>/<id>.png" for a
    // landmark stage.
    static std::string patchFrame(int stage, int step, bool landmark, const std::string& id);
};

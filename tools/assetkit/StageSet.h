#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetkit {

// The files of every stage and landmark stage, and their definition texts.
class StageSet {
  public:
    static constexpr int kStages = 480;
    static constexpr int kLandmarks = 96;

    static std::string ep3(int episode);
    static std::string stage4(int stage);
    static int cityOfStage(int stage) { return (stage - 1) / 20 + 1; }
    static int cityOfLandmark(int landmark) { return (landmark - 1) / 4 + 1; }

    // Paths relative to the pack folder ("images/stageimg/" for city 1, the unpacked pack
    // otherwise).
    static std::vector<std::string> stageFiles(int stage);
    static std::vector<std::string> landmarkFiles(int landmark);

    // Paints the stage into root and returns its definition text.
    static std::string writeStage(const std::string& root, int stage, uint64_t seed);
    static std::string writeLandmark(const std::string& root, int landmark, uint64_t seed);
};

}  // namespace assetkit

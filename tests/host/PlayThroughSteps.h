#pragma once

#include <rapidjson/document.h>

#include <filesystem>
#include <string>

#include "HostTestSupport.h"
#include "MapPopups.h"
#include "StagePlay.h"
#include "SteeredRun.h"

// The recurring steps of a long steered run on the map and in stages, each as a player takes
// it: touch a marker, win or lose the match, go back to the map with its popups passed.
namespace playthrough {

// The node of class `cls` with `tag` under `node`, or null.
const rapidjson::Value* tagged(const rapidjson::Value& node, const std::string& cls, int tag);
// Taps the centre of the first picture inside a node; false when it has none.
bool tapPicture(SteeredRun& run, const rapidjson::Value* node);
bool tapMarker(SteeredRun& run, const rapidjson::Document& map, int stage);
bool holds(const rapidjson::Document& dump, const std::string& cls);
// The lives the map's top bar shows, or -1.
int livesShown(const rapidjson::Document& dump);

// The shipped patch sheet of a stage or landmark, laid out where a play reads stage 1's.
class StageSheets {
  public:
    explicit StageSheets(const TempFolder& dir);
    std::string forStage(int stage) const;
    // A landmark's sheet names its one pair as a stage's first step.
    std::string forLandmark(int landmark) const;
    // A downloaded city's stage, from the pack unpacked in the data folder.
    std::string forPackStage(const std::filesystem::path& stageFolder, int stage) const;

  private:
    std::filesystem::path root;
};

// Back on the map: the popups of the visit closed (until one of class `stopAt` is up, when
// given), and each box of the guide that shows gone on with its button; the popups passed are
// counted in `tally`. Answers the map's dump.
rapidjson::Document settle(SteeredRun& run, stageplay::PopupTally* tally = nullptr,
                           const std::string& stopAt = {});

// Each step starts on the map of `map` and leaves `map` holding the map it comes back to.
// The marker `entry` of the city's map (a stage of city 1 is its own entry), its lobby and
// match, every difference touched; the result closed. Answers the finds.
int winStage(SteeredRun& run, rapidjson::Document& map, const stageplay::StagePlay& play, int stage,
             stageplay::PopupTally* tally = nullptr);
// The stage's marker and lobby, nothing touched until an opponent has found all 25; the
// result closed. False when the result never came.
bool loseStage(SteeredRun& run, rapidjson::Document& map, int stage,
               stageplay::PopupTally* tally = nullptr);
// The landmark's marker and popup, its one pair against the clock, the achievement closed;
// the map settled as `settle` does. Answers the finds.
int buildLandmark(SteeredRun& run, rapidjson::Document& map, const stageplay::StagePlay& play,
                  int landmark, stageplay::PopupTally* tally = nullptr,
                  const std::string& stopAt = {});

}  // namespace playthrough

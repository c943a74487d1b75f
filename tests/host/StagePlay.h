#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

#include "MapPopups.h"
#include "SteeredRun.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

// Playing a generated stage from script-mode dumps: where each difference left on the right
// picture can be touched, read from the stage's patch sheet.
namespace stageplay {

struct Frame {
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
};

// The frames of a sprite sheet description, by name.
std::map<std::string, Frame> readFrames(const std::string& plistPath);

const rapidjson::Value* findNamed(const rapidjson::Value& node, const std::string& name);
// Every node of the class under `node`, depth first.
std::vector<const rapidjson::Value*> findClass(const rapidjson::Value& node,
                                               const std::string& cls);
// Whether `node` or a node under it shows exactly `text`.
bool holdsText(const rapidjson::Value& node, const std::string& text);

struct Spot {
    std::string id;
    double x = 0, y = 0;
};

class StagePlay {
  public:
    explicit StagePlay(const std::string& resources);

    bool ready() const { return !frames.empty() && sheet; }

    // Where to touch each difference left on the right picture: a drawn pixel of its patch,
    // as near the patch's centre as one is.
    std::vector<Spot> spots(const rapidjson::Value& scene, int step) const;

  private:
    std::map<std::string, Frame> frames;
    engine::RefPtr<engine::Image> sheet;
};

rapidjson::Document parse(const std::string& line);
// Taps the button of the tutorial overlay in the dump; false when there is none.
bool passGuide(SteeredRun& run, const rapidjson::Document& scene);
// Touches every difference of the five steps of the stage on the screen, `gap` seconds
// apart, going through the first stage's guide as it comes; answers the finds.
int playAllSteps(SteeredRun& run, const StagePlay& play, double gap = 0.1);
// Taps stage 1's marker on the map dump.
bool tapFirstStage(SteeredRun& run, const rapidjson::Document& map);
// A new player's map guide lets only stage 1's marker be touched: through it to the lobby,
// which the back key closes. Answers the map's dump.
rapidjson::Document passMapGuide(SteeredRun& run, const rapidjson::Document& map);
int sceneType(const rapidjson::Document& doc);

}  // namespace stageplay

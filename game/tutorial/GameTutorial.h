#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "tutorial/BaseTutorial.h"

// The game's numbered tutorial steps, shown one after another from a queue: 1 the first
// stage on the map, 3 and 4 the stage screen and its hint item, 6 a closed landmark, 7 the
// landmark check after stage 5, 8 the passport's cleared city. When the last one ends it
// raises "tutorial_close" and leaves the scene.
class GameTutorial : public BaseTutorial {
  public:
    static constexpr float LANDMARK_STEP_SECONDS = 2.f;
    static constexpr char LANDMARK_SOUND[] = "sound/game/landmark_no.mp3";

    // Null when `steps` is empty. `param` is the landmark for step 6 and the episode for 8.
    static engine::RefPtr<GameTutorial> create(const std::vector<int>& steps, int param);
    bool initWithParams(const std::vector<int>& steps, int param);
    std::string getClassName() const override { return "GameTutorial"; }

    void onTutorialUpdate() override;
    // The next step, or the end of the tutorial.
    void onCallbackHandler();

    // The stage screen's picture size the steps 3 and 4 point into, as the stage lays it out.
    struct StageGeometry {
        int d = 0;
        float g = 0.f;
        int e = 0;
        int top = 0;
        float k = 0.f;
    };
    static StageGeometry stageGeometry(int width, int height);
    // The scale of the episode map, and where the map puts a marker of its table.
    static float mapScale();
    static engine::Vec2 markerPoint(int x, int y);

    int getStep() const { return step; }
    int getParam() const { return param; }
    const std::vector<int>& getQueue() const { return queue; }

    GameTutorial() = default;

  private:
    void showMapStart();
    void showStageScreen();
    void showHintItem();
    void showLandmark();
    void showLandmarkCheck();
    void showCityCleared();

    int step = 0;
    int param = 0;
    std::vector<int> queue;
};

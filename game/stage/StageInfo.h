#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "stage/StageItem.h"

// The stage being played: which stage and step, the differences of the step still to find,
// the seconds of every find so far and the server's id of this play. GameManager holds the
// current one from the stage's load until the next load.
class StageInfo : public engine::Ref {
  public:
    static constexpr int STEP_COUNT = 5;
    static constexpr int SPOTS_PER_STEP = 5;
    // Drawing a step by chance gives up after this many attempts.
    static constexpr int MAX_DRAW_ATTEMPTS = 301;

    // Whole seconds since the epoch; a test may hand in its own clock.
    using Clock = std::function<std::int64_t()>;

    static engine::RefPtr<StageInfo> create(int stage, const std::string& definition, int step,
                                            bool isLandmark, int playCount);

    void onInfoUpdate(int stage, const std::string& definition, int step, bool isLandmark,
                      int playCount);
    // Draws the differences of the current step from its candidates (once per step).
    void onUpdate();
    void onNextStep();
    // Books the find of the difference with this id; the last one of the step raises
    // "stage_completed".
    void onSpotIt(const std::string& id);

    // The id of a random difference still to find, or "".
    std::string getItemHint() const;
    int getItemLeftCount() const { return static_cast<int>(items.size()); }
    // The finds booked in the whole stage.
    int getFindCount() const { return static_cast<int>(findTimes.size()); }
    // The find times, "%.2f" each, joined by ",".
    std::string getFindTimeList() const;
    // Whole seconds since the stage state was made, in decimal.
    std::string getPlayTime() const;

    // The name of a difference's patch in the sprite-frame cache.
    std::string getFrameName(const std::string& id) const;
    // The picture of the current step.
    std::string getPicturePath() const;
    // The patch sheet of the stage.
    std::string getSheetPath() const;

    // Replaces the clock and restarts the stage's time from its now.
    void setClock(Clock clock);
    std::int64_t now() const;

    int stage = 0;
    int episode = 1;
    int step = 1;
    bool isLandmark = false;
    int playCount = 0;
    // The player's best stars on this stage before this play.
    int star = 0;
    std::string playIdx;
    std::int64_t startTime = 0;
    int spotsPerStep = SPOTS_PER_STEP;
    std::vector<StageItem> items;
    std::vector<float> findTimes;
    std::array<int, 3> starThresholds{17, 21, 25};

    // A candidate of a step, as the definition lists it.
    struct Candidate {
        std::string id;
        int group = 0;
        int x = 0;
        int y = 0;
    };
    // Candidates of steps 1..5 at 0..4; a step's are used up when it is drawn.
    std::array<std::vector<Candidate>, STEP_COUNT> stepDefinitions;

  private:
    Clock clock;
};

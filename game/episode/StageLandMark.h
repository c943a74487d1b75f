#pragma once

#include "engine/base/Ref.h"
#include "episode/MapMarker.h"

// The marker of one landmark stage: a stone base that is locked until each of the landmark's
// five stages has a star, shows a bobbing spot while open and the built landmark once
// cleared. A touch raises "landmark_stage_click".
class StageLandMark : public MapMarker {
  public:
    static constexpr int TAG_BASE = 1;
    static constexpr int TAG_CLEAR = 2;
    static constexpr int TAG_PICTURE = 3;
    static constexpr int TAG_LOCK = 4;
    static constexpr int TAG_SPOT = 5;

    static engine::RefPtr<StageLandMark> create(int landmark);
    bool initWithParams(int landmark);
    std::string getClassName() const override { return "StageLandMark"; }

    // Any of the five stages before the landmark is without a star.
    static bool isLockedFor(int landmark);

    int getLandmark() const { return landmark; }
    bool isCleared() const { return cleared; }

    StageLandMark() = default;

  protected:
    void onMarkerTouched() override;

  private:
    void addPicture();
    void addSpot();

    int landmark = 0;
    bool cleared = false;
};

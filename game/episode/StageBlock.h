#pragma once

#include "engine/base/Ref.h"
#include "episode/MapMarker.h"
#include "ui/Result.h"

namespace engine {
class Sprite;
}

// The marker of one stage on the map: a coloured block with the stage's number and the stars
// earned, grey while the stage is locked. A touch raises "stage_click", or opens the free gift
// when a gift box waits on the block.
class StageBlock : public MapMarker {
  public:
    static constexpr int TAG_BLOCK = 1;
    static constexpr int TAG_DIGITS = 2;
    static constexpr int TAG_FIRST_STAR = 10;
    static constexpr int TAG_GIFT = 20;

    static engine::RefPtr<StageBlock> create(int stage);
    bool initWithParams(int stage);
    std::string getClassName() const override { return "StageBlock"; }

    // Blocks of the second half of each ten are drawn mirrored.
    static bool isMirrored(int stage);
    // The block picture of an episode.
    static const char* blockPath(int episode);
    // Where digit j of n sits in the digit group.
    static engine::Vec2 digitPosition(int j, int n, bool mirrored);
    static float digitScale(int stage);

    void onFreeGiftCallback(Result result = {});
    int getStage() const { return stage; }
    int getStars() const { return stars; }
    bool hasGift() const { return gift; }

    StageBlock() = default;

  protected:
    void onMarkerTouched() override;

  private:
    void addDigits(bool mirrored);
    void addStars(bool mirrored, bool animate);
    void addGiftBox();

    int stage = 0;
    int stars = 0;
    bool gift = false;
};

#pragma once

#include "engine/nodes/Sprite.h"

// A frame animation cut from a grid sheet: frames of equal size read row by row.
class SpriteAnimation : public engine::Sprite {
  public:
    static constexpr int REPEAT_FOREVER = -1;

    // frameCount -1 takes one frame per column of the first row. The two flags have no
    // effect. Null without a texture or with an empty frame size.
    static engine::RefPtr<SpriteAnimation> create(engine::Texture2D* texture, int frameWidth,
                                                  int frameHeight, int frameTime, int frameCount,
                                                  bool, bool);
    bool initWithParams(engine::Texture2D* texture, int frameWidth, int frameHeight, int frameTime,
                        int frameCount, bool, bool);
    std::string getClassName() const override { return "SpriteAnimation"; }

    // Plays `loops` times (REPEAT_FOREVER for no end) from the current frame. The last
    // argument has no effect.
    void runAnimation(int loops, bool resetToFirst, bool hideAtEnd, int);
    // Shows frame n, capped to the sheet's frames.
    void changeFrame(int n);
    void update(float dt) override;

    int getFrame() const { return frame; }
    int getFrameCount() const { return frameCount; }
    int getColumns() const { return columns; }
    int getLoops() const { return loops; }
    bool isAnimating() const { return animating; }

    SpriteAnimation() = default;

  private:
    void showFrame(int f);

    int frameTime = 0;
    int columns = 1;
    int frame = 0;
    int loops = 0;
    bool resetToFirst = true;
    bool hideAtEnd = false;
    int elapsedMs = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount = 1;
    bool animating = false;
};

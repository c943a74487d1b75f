#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// The landmark stage's clock: a bar between the pictures that shrinks over 60 seconds of
// play, warns every second under 15 s left and loses 5 s per miss.
class TimePanel : public engine::Node {
  public:
    static constexpr float LIMIT = 60.f;
    static constexpr int WARN_FROM = 15;
    static constexpr float MISS_PENALTY = 5.f;
    static constexpr float TICK = 0.05f;
    static constexpr float BAR_HEIGHT = 510.f;

    static engine::RefPtr<TimePanel> create();
    bool init() override;
    std::string getClassName() const override { return "TimePanel"; }

    void onEnter() override;
    void onUpdate();
    void onTick(float dt);
    void onSpotMiss();
    void onOneMoreChance();

    float getElapsed() const { return elapsed; }
    float getRemaining() const { return limit - elapsed; }
    // The part of the bar still shown, 0..1.
    float getFraction() const;
    engine::Sprite* getBar() const { return bar.get(); }
    bool isTicking() const { return ticking; }

    TimePanel() = default;

  private:
    void startTicking();
    void showFraction();

    float elapsed = 0.f;
    float limit = LIMIT;
    int warnFrom = WARN_FROM;
    int lastWarnSecond = -1;
    bool ticking = false;
    engine::RefPtr<engine::Sprite> bar;
    // Where the bar's picture starts on its texture (a frame of the stage sheet).
    engine::Vec2 barOrigin;
};

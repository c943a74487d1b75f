#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

// The flight of a won reward from a popup up to its counter on the top panel: a short pause,
// an arc of one second, then the picture hides and `done` runs. Positions are the popup
// content's, whose centre is the screen's.
class RewardFlight {
  public:
    static constexpr float DELAY = 0.2f;
    static constexpr float TIME = 1.f;

    // The arc ends at (targetX, H/2 - 40), with H the screen height.
    static engine::RefPtr<engine::Action> toCounter(float targetX, std::function<void()> done);
};

#pragma once

#include "ui/BaseLayer.h"

// The stage scene (scene type 4). For now an empty layer with the play mode the rest of the
// game reads; the stage controller replaces it.
class StageMain : public BaseLayer {
  public:
    static constexpr int GAME_MODE_IDLE = 0;
    static constexpr int GAME_MODE_PLAY = 1;
    static constexpr int GAME_MODE_PAUSE = 2;
    static constexpr int GAME_MODE_LOCK = 3;
    static constexpr int GAME_MODE_END = 4;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<StageMain> create();
    std::string getClassName() const override { return "StageMain"; }

    // The play mode, read across stage play, the back key and the timers.
    static int m_GameMode;

    StageMain() = default;
};

#pragma once

#include "ui/BaseLayer.h"

// The episode map (scene type 3). For now an empty layer; the map scene replaces it.
class EpisodeMain : public BaseLayer {
  public:
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<EpisodeMain> create();
    std::string getClassName() const override { return "EpisodeMain"; }

    EpisodeMain() = default;
};

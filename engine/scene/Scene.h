#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director runs; fills the design area.
class Scene : public Node {
  public:
    static RefPtr<Scene> create();
    bool init() override;
    std::string getClassName() const override { return "Scene"; }

    Scene() = default;
};

}  // namespace engine

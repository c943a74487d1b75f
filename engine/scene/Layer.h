#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen container whose position places its bottom-left corner.
class Layer : public Node {
  public:
    static RefPtr<Layer> create();
    bool init() override;
    std::string getClassName() const override { return "Layer"; }

    Layer() = default;
};

}  // namespace engine

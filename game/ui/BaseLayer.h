#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The full-screen layer at the root of each of the four scenes (tag 10 of its scene). Hands
// the back key to GameManager and re-places its children on a screen-size change.
class BaseLayer : public engine::Layer {
  public:
    bool init() override;
    std::string getClassName() const override { return "BaseLayer"; }

    // Re-places the children for the current content size; nothing in the base.
    virtual void onResize() {}

    // Moves the parent's child with that tag, if there is one.
    void positionByTag(int tag, float x, float y, engine::Node* parent);
    void positionByTag(int tag, float x, float y, float scale, engine::Node* parent);

    // Wraps a layer in a new scene under the layer tag.
    static engine::RefPtr<engine::Scene> wrapInScene(BaseLayer* layer);

    BaseLayer() = default;

  protected:
    std::vector<engine::RefPtr<engine::Node>> m_Nodes;
};

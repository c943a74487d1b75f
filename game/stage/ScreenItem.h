#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// The marker layer of one difference on one picture, at the patch's top-left corner: the
// patch itself (shown on the right picture only), the found ring and the hint effect. Named
// after the difference.
class ScreenItem : public engine::Node {
  public:
    static engine::RefPtr<ScreenItem> create(const std::string& id, bool isRight);
    bool initWithParams(const std::string& id, bool isRight);
    std::string getClassName() const override { return "ScreenItem"; }

    // The difference was found: the patch fades, the ring shows, a hint stops.
    void onSpotIt();
    void onHint();
    void onHintComplete();

    const std::string& getId() const { return id; }
    engine::Sprite* getPatch() const { return patch.get(); }
    engine::Node* getHintNode() const { return hintNode.get(); }
    bool isFound() const { return found; }

    ScreenItem() = default;

  private:
    engine::Vec2 patchCentre() const;

    std::string id;
    engine::RefPtr<engine::Sprite> patch;
    engine::RefPtr<engine::Node> hintNode;
    bool found = false;
};

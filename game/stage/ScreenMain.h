#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Touch;
}  // namespace engine

class ScreenItem;

// One 500 x 500 picture of the current step with its touch handling. Its origin is the
// picture's top-left corner. The hit layer holds one sprite per remaining difference, named
// by its id and covered by the picture; a touch on a drawn pixel of one finds it.
class ScreenMain : public engine::Node {
  public:
    static constexpr float SIDE = 500.f;

    static engine::RefPtr<ScreenMain> create(bool isRight);
    bool initWithParams(bool isRight);
    std::string getClassName() const override { return "ScreenMain"; }

    void onEnter() override;
    bool onTouchBeganHandler(engine::Touch* touch);

    // Marks the difference found on this picture.
    void setSpotIt(const std::string& id);
    void useItemHint(const std::string& id);

    bool isRight() const { return right; }
    engine::Node* getHitLayer() const { return hitLayer.get(); }
    engine::Node* getContent() const { return content.get(); }
    const std::vector<engine::RefPtr<ScreenItem>>& getMarkers() const { return markers; }

    ScreenMain() = default;

  private:
    void onMiss(const engine::Vec2& at);

    bool right = false;
    engine::RefPtr<engine::ClippingNode> clip;
    engine::RefPtr<engine::Node> content;
    engine::RefPtr<engine::Node> hitLayer;
    std::vector<engine::RefPtr<ScreenItem>> markers;
};

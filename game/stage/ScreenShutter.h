#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The camera-shutter curtain of the stage scene: six blades that cover the pictures while a
// step is prepared, while paused and after a time-out, and a caption that tells which step
// is coming (or shows the landmark badge).
class ScreenShutter : public engine::Layer {
  public:
    static constexpr int BLADE_COUNT = 6;
    static constexpr float OPEN_TIME = 0.7f;
    static constexpr float CLOSE_TIME = 0.5f;
    static constexpr float CAPTION_DELAY = 0.5f;

    static engine::RefPtr<ScreenShutter> create(bool isLandmark);
    bool initWithParams(bool isLandmark);
    std::string getClassName() const override { return "ScreenShutter"; }

    // Opens the blades; onOpened (replacing any earlier one) runs once the caption is gone.
    void openShutter(std::function<void()> onOpened, bool playSound);
    // Closes the blades and brings up the caption for step `number`, hidden unless asked.
    void closeShutter(bool showCaption, int number);

    engine::Node* getBladeNode() const { return bladeNode.get(); }
    engine::Node* getCaption() const { return caption.get(); }
    const std::vector<engine::RefPtr<engine::Sprite>>& getBlades() const { return blades; }

    ScreenShutter() = default;

  private:
    void buildStageCaption(int number, bool visible, float numberX);
    engine::RefPtr<engine::Node> makeStepLabel(int number, float numberX);
    void onAnimationComplete();

    engine::RefPtr<engine::Node> bladeNode;
    std::vector<engine::RefPtr<engine::Sprite>> blades;
    engine::RefPtr<engine::Node> caption;
    std::function<void()> onOpened;
};

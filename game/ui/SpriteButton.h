#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scene/Node.h"
#include "ui/TextBox.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// Every tappable picture: wraps one picture (its sheet) and turns a tap on it into a call of
// its handler. A touch must begin on the sheet; it clicks when it ends within 1.4 times the
// sheet's size and never strayed more than half the sheet's size from where it began. Clicks closer
// than 150 ms to the previous one are dropped.
class SpriteButton : public engine::Node {
  public:
    // Receives the address of the button's parameter text when it has one, else the
    // button's user data.
    using ClickHandler = std::function<void(void*)>;

    static constexpr int CAPTION_TAG = 0;
    static constexpr int SELECTION_MARK_TAG = 1;
    static constexpr int ICON_TAG = 2;
    static constexpr std::int64_t CLICK_INTERVAL_MS = 150;
    static constexpr float PRESS_SCALE = 0.9f;
    static constexpr float COOL_DOWN_STEP = 0.1f;
    static constexpr int COOL_DOWN_SEGMENTS = 100;
    static constexpr char CLICK_SOUND[] = "sound/game/button_click.mp3";

    static engine::RefPtr<SpriteButton> create(engine::Node* sheet, bool enabled = true,
                                               bool noScale = false, int layoutKind = 0,
                                               bool keepColor = false);
    // The sheet loaded with ImageManager::getSprite; null when there is no picture at all.
    static engine::RefPtr<SpriteButton> create(const std::string& path, bool enabled = true,
                                               bool noScale = false, int layoutKind = 0,
                                               bool keepColor = false);
    // A bare button with no sheet.
    static engine::RefPtr<SpriteButton> create();
    bool init() override;
    virtual bool initWithParams(engine::Node* sheet, bool enabled, bool noScale, int layoutKind,
                                bool keepColor);
    std::string getClassName() const override { return "SpriteButton"; }

    void setClickHandler(ClickHandler handler, bool stayEnabled = true);
    void setParam(const std::string& text) { param = text; }
    const std::string& getParam() const { return param; }
    engine::Node* getSheet() const { return sheet.get(); }
    engine::Node* getCanvas() const { return canvas.get(); }

    // The integer has no effect.
    virtual void setEnabled(bool enabled, int = 0);
    bool isEnabled() const { return enabled; }
    // Disabled for `seconds`, with the overlay revealed as a growing pie slice meanwhile.
    void setEnabledDelay(float seconds, engine::Node* overlay);
    bool isCoolingDown() const { return coolDown != nullptr; }
    float getDelayElapsed() const { return elapsed; }

    void setTextBox(const std::string& styleCode, int fontSize, const std::string& textCode,
                    int leftPad, int y, int rightPad);
    void setTextCode(const std::string& textCode);
    TextBox* getTextBox() const { return caption.get(); }
    // x counts from the button's left edge.
    void addIcon(engine::Node* icon, float x, float y);
    engine::Node* getIcon() const { return icon.get(); }
    void setSelected(engine::Node* mark);
    void setUnSelected();
    // Swaps the sheet; the button keeps its size.
    void changeTextrue(engine::Node* node);

    // The click: disables a one-shot button, plays the click sound, calls the handler.
    virtual void touchEvent();

    bool isPressed() const { return pressed; }
    bool isNoScale() const { return noScale; }
    bool isKeepColor() const { return keepColor; }
    bool isStayEnabled() const { return stayEnabled; }
    int getLayoutKind() const { return layoutKind; }

    SpriteButton() = default;

  protected:
    engine::Size sheetSize() const;
    // The touch listener on the canvas.
    void addEvent();
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onCoolDownStep(float dt);
    void endCoolDown();

    ClickHandler onClick;
    bool pressed = false;
    engine::Vec2 touchStart;
    // The farthest the current touch has strayed from where it began, per axis.
    engine::Vec2 wander;
    std::string param;
    std::int64_t lastClickTime = 0;
    double lastClickRunSeconds = -1.0;
    float delay = 0.f;
    float elapsed = 0.f;
    int clipTag = 1;
    bool noScale = false;
    bool enabled = true;
    bool keepColor = false;
    bool stayEnabled = true;
    int layoutKind = 0;
    engine::RefPtr<engine::Node> sheet;
    engine::RefPtr<engine::Node> canvas;
    engine::RefPtr<TextBox> caption;
    engine::RefPtr<engine::Node> icon;
    engine::RefPtr<engine::ClippingNode> coolDown;
    engine::RefPtr<engine::DrawNode> coolDownStencil;
};

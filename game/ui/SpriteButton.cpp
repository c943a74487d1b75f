/*
 * Turns touches on a picture into handler calls and draws the button's disabled, cooling and
 * selected states. The sheet, caption and icon sit on an inner canvas that fades as one, while the
 * cool-down overlay and selection mark are children of the button itself and keep their opacity. A
 * touch passes through began, moved and ended, which share the start point and the farthest stray;
 * an accepted end goes to the virtual touchEvent. Positions are measured from the button's origin,
 * taken as the sheet's centre.
 */
#include "ui/SpriteButton.h"

#include <algorithm>
#include <cmath>

#include "app/SoundManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/event/Events.h"
#include "engine/event/Touch.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "text/TimerUtil.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

namespace {

// Two keys, so the drawing steps can stop while the timer that ends the cool-down keeps running.
constexpr char COOL_DOWN_KEY[] = "button.cooldown";
constexpr char COOL_DOWN_END_KEY[] = "button.cooldown.end";
constexpr std::uint8_t DISABLED_OPACITY = 100;
// How far a touch may end from the centre, in sheet sizes, and still click.
constexpr float END_REACH = 0.7f;

}  // namespace

engine::RefPtr<SpriteButton> SpriteButton::create(engine::Node* node, bool enabled, bool noScale,
                                                  int layoutKind, bool keepColor) {
    return engine::createWith(&SpriteButton::initWithParams, node, enabled, noScale, layoutKind,
                              keepColor);
}

engine::RefPtr<SpriteButton> SpriteButton::create(const std::string& path, bool enabled,
                                                  bool noScale, int layoutKind, bool keepColor) {
    engine::RefPtr<engine::Sprite> picture = ImageManager::getSprite(path);
    if (!picture) {
        return nullptr;
    }
    return create(picture.get(), enabled, noScale, layoutKind, keepColor);
}

engine::RefPtr<SpriteButton> SpriteButton::create() {
    return engine::createWith(&SpriteButton::init);
}

bool SpriteButton::init() {
    return initWithParams(nullptr, true, false, 0, false);
}

bool SpriteButton::initWithParams(engine::Node* node, bool isEnabled, bool withoutScale, int kind,
                                  bool keep) {
    if (!Node::init()) {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    noScale = withoutScale;
    keepColor = keep;
    layoutKind = kind;

    canvas = engine::Node::create();
    canvas->setCascadeColorEnabled(true);
    canvas->setCascadeOpacityEnabled(true);
    addChild(canvas);
    if (node) {
        sheet = node;
        sheet->setPosition(0.f, 0.f);
        canvas->addChild(sheet, 0);
    }
    canvas->setContentSize(sheetSize());
    setContentSize(sheetSize());
    // Must follow the canvas, sheet and keepColor assignments, which setEnabled reads. The enabled
    // field starts true, so only a false argument changes the look here.
    setEnabled(isEnabled);
    addEvent();
    return true;
}

engine::Size SpriteButton::sheetSize() const {
    return sheet ? sheet->getContentSize() : engine::Size{};
}

void SpriteButton::setClickHandler(ClickHandler handler, bool stay) {
    onClick = std::move(handler);
    stayEnabled = stay;
}

void SpriteButton::addEvent() {
    auto listener = engine::EventListenerTouchOneByOne::create();
    // Touches stay available to listeners behind the button; only an end that lands within reach
    // is stopped, in onTouchEnded.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, canvas);
}

bool SpriteButton::onTouchBegan(engine::Touch* touch) {
    if (!enabled || !CommonUtil::isActuallyVisible(this)) {
        return false;
    }
    touchStart = touch->getLocation();
    wander = {};
    const engine::Size size = sheetSize();
    const engine::Vec2 p = convertToNodeSpace(touchStart);
    // The origin is the centre, so a sheet 100 wide accepts x from -50 to 50.
    if (std::abs(p.x) * 2.f > size.width || std::abs(p.y) * 2.f > size.height) {
        return false;
    }
    if (!noScale) {
        setScale(PRESS_SCALE);
    }
    pressed = true;
    return true;
}

// Keeps per-axis maxima, which never shrink during a touch, so returning to the start does not
// undo a stray.
void SpriteButton::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    wander.x = std::max(wander.x, std::abs(at.x - touchStart.x));
    wander.y = std::max(wander.y, std::abs(at.y - touchStart.y));
}

void SpriteButton::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Restored before the end point is converted below: at 0.9 scale a point 68 from the centre
    // would read as about 75.6 and miss the reach of 70 on a sheet 100 wide.
    if (!noScale) {
        setScale(1.f);
    }
    // Counts the end position too, in case no move was reported for it.
    onTouchMoved(touch);
    const engine::Size size = sheetSize();
    const engine::Vec2 end = touch->getLocation();
    // A touch that strayed too far does not click, even when it comes back.
    const bool wandered = wander.x > size.width / 2.f || wander.y > size.height / 2.f;
    if (!wandered && pressed && enabled) {
        const engine::Vec2 p = convertToNodeSpace(end);
        if (std::abs(p.x) <= END_REACH * size.width && std::abs(p.y) <= END_REACH * size.height) {
            // Listeners behind the button (a popup's close on outside touch) do not hear it.
            event->stopPropagation();
            // Either clock may have let the interval pass: a run faster than real time
            // (script mode) lives by its frames, a stalled loop by the wall clock.
            const TimerUtil* timer = TimerUtil::getInstance();
            const std::int64_t now = timer->getMicroTimer();
            const double run = timer->getRunSeconds();
            // If 50 ms passed on the first clock but 0.2 s on the run clock, 200 >= 150 lets the
            // click through. A stored run time of -1 means no click yet, which leaves the decision
            // to the first clock.
            if (now - lastClickTime >= CLICK_INTERVAL_MS ||
                (lastClickRunSeconds >= 0.0 &&
                 (run - lastClickRunSeconds) * 1000.0 >= static_cast<double>(CLICK_INTERVAL_MS))) {
                lastClickTime = now;
                lastClickRunSeconds = run;
                pressed = false;
                // The handler may drop the last other reference to the button, so this one keeps
                // it alive until touchEvent returns.
                engine::RefPtr<SpriteButton> keep(this);
                touchEvent();
                return;
            }
        }
    }
    pressed = false;
}

void SpriteButton::touchEvent() {
    // A one-shot button is disabled before the handler runs, so a handler that enables it again
    // has the last word.
    if (!stayEnabled) {
        setEnabled(false);
    }
    // Only a button with both noScale and keepColor is silent.
    if (!(noScale && keepColor)) {
        SoundManager::getInstance()->playSound(CLICK_SOUND);
    }
    if (onClick) {
        // A copy: the handler may replace itself or remove the button.
        ClickHandler handler = onClick;
        // The handler must know which pointer it gets: a std::string owned by the button when the
        // parameter is not empty, else the user data.
        handler(param.empty() ? getUserData() : static_cast<void*>(&param));
    }
}

void SpriteButton::setEnabled(bool value, int) {
    // Asking for the current state does nothing, so the grey effect is not applied twice.
    if (value == enabled) {
        return;
    }
    if (caption) {
        caption->toGray(!value);
    }
    if (!keepColor) {
        if (value) {
            CommonUtil::fromGrayScale(sheet);
        } else {
            CommonUtil::toGrayScale(sheet);
        }
        canvas->setOpacity(value ? 255 : DISABLED_OPACITY);
    }
    enabled = value;
}

void SpriteButton::setEnabledDelay(float seconds, engine::Node* overlay) {
    // A running cool-down is ended first, so its timers and overlay do not mix with the new ones.
    if (coolDown) {
        endCoolDown();
    }
    setEnabled(false);
    if (icon) {
        CommonUtil::toGrayScale(icon);
    }
    delay = seconds;
    elapsed = 0.f;
    if (seconds > 0.f) {
        // The end has its own timer, so it does not depend on the 0.1 s drawing steps.
        scheduleOnce([this](float) { endCoolDown(); }, seconds, COOL_DOWN_END_KEY);
    }
    coolDownStencil = engine::DrawNode::create(2.f);
    // The overlay shows only where the stencil is drawn, and onCoolDownStep draws it.
    coolDown = engine::ClippingNode::create(coolDownStencil);
    if (overlay) {
        coolDown->addChild(overlay);
    }
    addChild(coolDown, 0, clipTag);
    schedule([this](float dt) { onCoolDownStep(dt); }, COOL_DOWN_STEP, COOL_DOWN_KEY);
}

void SpriteButton::onCoolDownStep(float dt) {
    if (!coolDownStencil || delay <= 0.f || elapsed >= delay) {
        unschedule(COOL_DOWN_KEY);
        return;
    }
    elapsed += dt;
    // The angle is the share of the delay that has passed: 1.5 s of 3 s gives 180 degrees.
    CommonUtil::drawSector(coolDownStencil, {0.f, 0.f}, getContentSize().width / 2.f,
                           elapsed / delay * 360.f, COOL_DOWN_SEGMENTS);
    if (elapsed >= delay) {
        unschedule(COOL_DOWN_KEY);
    }
}

// Runs from the end timer or early from a restart, so it cancels both schedules. Clearing the
// pointer is what makes isCoolingDown false.
void SpriteButton::endCoolDown() {
    unschedule(COOL_DOWN_KEY);
    unschedule(COOL_DOWN_END_KEY);
    if (coolDown) {
        // By pointer: the selection mark may carry the same tag.
        removeChild(coolDown, true);
        coolDown = nullptr;
        coolDownStencil = nullptr;
    }
    setEnabled(true);
    if (icon) {
        CommonUtil::fromGrayScale(icon);
    }
}

void SpriteButton::setTextBox(const std::string& styleCode, int fontSize,
                              const std::string& textCode, int leftPad, int y, int rightPad) {
    if (caption) {
        canvas->removeChild(caption, true);
        caption = nullptr;
    }
    const engine::Size size = sheetSize();
    // A 200 x 60 sheet with pads 20 and 10 gives a box of about 153 x 48, centred at x = 10 - 5 =
    // 5, towards the side with the smaller pad.
    const int width =
        static_cast<int>((size.width - static_cast<float>(leftPad + rightPad)) * 0.9f);
    const int height = static_cast<int>(size.height * 0.8f);
    caption =
        TextBox::create(width, height, styleCode, fontSize, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (!caption) {
        return;
    }
    caption->setTag(CAPTION_TAG);
    caption->setCode(textCode);
    caption->setPosition(static_cast<float>(leftPad / 2 - rightPad / 2), static_cast<float>(y));
    // A caption added to a disabled button missed the greying in setEnabled, so it is applied
    // here.
    if (!enabled) {
        caption->toGray(true);
    }
    canvas->addChild(caption, 1, CAPTION_TAG);
}

void SpriteButton::setTextCode(const std::string& textCode) {
    if (caption) {
        caption->setCode(textCode);
    }
}

void SpriteButton::addIcon(engine::Node* node, float x, float y) {
    if (icon) {
        canvas->removeChild(icon, true);
        icon = nullptr;
    }
    // A null node just removes the old icon.
    if (!node) {
        return;
    }
    icon = node;
    // Converts from the left edge to the centre origin: x 20 on a canvas 100 wide becomes -30.
    icon->setPosition(x - canvas->getContentSize().width / 2.f, y);
    canvas->addChild(icon, 1, ICON_TAG);
}

void SpriteButton::setSelected(engine::Node* mark) {
    if (!mark) {
        return;
    }
    setUnSelected();
    addChild(mark, 0, SELECTION_MARK_TAG);
}

void SpriteButton::setUnSelected() {
    for (engine::Node* child : getChildren()) {
        // The cool-down node's tag is also 1, so the pointer check keeps it from being removed as
        // a mark.
        if (child->getTag() == SELECTION_MARK_TAG && child != coolDown.get()) {
            removeChild(child, true);
            // Leaves at once, because the removal changes the list being walked.
            return;
        }
    }
}

void SpriteButton::changeTextrue(engine::Node* node) {
    if (!node) {
        return;
    }
    // Read before the swap so the new sheet takes over the grey look of a disabled button. The
    // touch area follows the new sheet, since sheetSize asks the current one.
    const bool gray = sheet && !enabled && !keepColor;
    if (sheet) {
        canvas->removeChild(sheet, true);
    }
    sheet = node;
    sheet->setPosition(0.f, 0.f);
    if (gray) {
        CommonUtil::toGrayScale(sheet);
    }
    canvas->addChild(sheet, 0);
}

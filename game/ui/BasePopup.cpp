/*
 * Takes a popup from entry to removal. init builds the backdrop and the content node and has to
 * come first, because the later steps use both. The first onEnter adds the touch listener, works
 * out the resting place and starts the entry animation, which ends in onInit. onClose announces
 * the closing, replaces the entry animation with the leaving one and ends in onCloseComplete,
 * which calls the callback and removes the popup. The flags listening, ready and closing keep
 * these steps from overlapping or repeating.
 */
#include "ui/BasePopup.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/event/Events.h"
#include "engine/event/Touch.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "episode/UserPanel.h"
#include "ui/CommonUtil.h"

namespace {

constexpr int ENTRY_ACTION_TAG = 9101;
constexpr int LEAVE_ACTION_TAG = 9102;
constexpr char TOP_BAR[] = "images/panels/top_bar.png";
constexpr float TOP_BAR_HEIGHT = 82.f;
// The smallest frame side taken as given; anything smaller means the standard frame.
constexpr float MIN_FRAME_SIDE = 5.f;

}  // namespace

bool BasePopup::init(int offset, bool fit, TweenType tween, float opacity, bool closeOnOutside,
                     const engine::Size& size) {
    if (!Layer::init()) {
        return false;
    }
    engine::Size frame = size;
    if (frame.width < MIN_FRAME_SIDE || frame.height < MIN_FRAME_SIDE) {
        frame = {static_cast<float>(FRAME_WIDTH), static_cast<float>(FRAME_HEIGHT)};
    }
    setContentSize(frame);

    ready = false;
    closing = false;
    closableByBackKey = true;
    result = Result{};
    // The halves come from the standard frame and not from `frame`, so top-left coordinates in
    // addContent mean the same place in a popup of another size.
    frameHalfWidth = FRAME_WIDTH / 2;
    frameHalfHeight = FRAME_HEIGHT / 2;
    offsetY = offset;
    fitToScreen = fit;
    tweenType = tween;
    // The clamp keeps the product below within 0 to 255, which the cast to a byte needs; 0.5
    // becomes 127.
    dimOpacity = std::clamp(opacity, 0.f, 1.f);
    closeOnOutsideTouch = closeOnOutside;

    dimLayer = engine::LayerColor::create(
        engine::Color4B{0, 0, 0, static_cast<std::uint8_t>(dimOpacity * 255.f)});
    // The backdrop covers the screen wherever the popup's own frame lies.
    dimLayer->setPosition(0.f, 0.f);
    addChild(dimLayer, 0, dimLayerTag);

    content = engine::Node::create();
    content->setCascadeOpacityEnabled(true);
    content->setCascadeColorEnabled(true);
    addChild(content, 0);
    return true;
}

// The configured size wins once both sides are set; until then the backdrop's size stands in, or
// an empty size before init.
engine::Size BasePopup::screenSize() const {
    GameConfig* config = GameConfig::getInstance();
    if (config->getWidth() > 0 && config->getHeight() > 0) {
        return {static_cast<float>(config->getWidth()), static_cast<float>(config->getHeight())};
    }
    return dimLayer ? dimLayer->getContentSize() : engine::Size{};
}

void BasePopup::onEnter() {
    Layer::onEnter();
    // Entering the scene again must neither add a second listener nor replay the entry, so
    // everything below runs once.
    if (listening) {
        return;
    }
    listening = true;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    // The resting place has to be known first: runEntry builds its moves from restPosition.
    placeContent();
    runEntry();
}

void BasePopup::placeContent() {
    if (fitToScreen) {
        const engine::Size screen = screenSize();
        const engine::Size& frame = getContentSize();
        // The tighter side decides. For a 960 x 640 frame with offset 20 on a 1280 x 610 screen,
        // the width gives 1230 / 960 = 1.28 and the height 540 / 640 = 0.84, so s is 0.84.
        const float s =
            std::min((screen.width - FIT_MARGIN) / frame.width,
                     (screen.height - static_cast<float>(offsetY) - FIT_MARGIN) / frame.height);
        // Content is only shrunk, not enlarged. The offset shrinks with it, from 20 to 16 in that
        // case, and is overwritten, so a second run would shrink it again.
        if (s > 0.f && s < 1.f) {
            content->setScale(s);
            offsetY = static_cast<int>(s * static_cast<float>(offsetY));
        }
    }
    const engine::Size& screen = dimLayer->getContentSize();
    // y points up, so a positive offset places the content below the centre.
    restPosition = {screen.width / 2.f, screen.height / 2.f - static_cast<float>(offsetY)};
    content->setPosition(restPosition);
}

void BasePopup::runEntry() {
    const float h = dimLayer->getContentSize().height;
    const float x0 = restPosition.x;
    const float y0 = restPosition.y;
    engine::RefPtr<engine::Action> entry;
    switch (tweenType) {
        // Starts above the screen, overshoots and settles within half a second. With a height of
        // 640 and a resting y of 320 the content goes from 960 to 310, 325 and 320.
        case TWEEN_FROM_TOP:
            content->setPosition(x0, 1.5f * h);
            entry = engine::Sequence::create(engine::MoveTo::create(ENTER_DROP, {x0, y0 - 10.f}),
                                             engine::MoveTo::create(ENTER_BOUNCE, {x0, y0 + 5.f}),
                                             engine::MoveTo::create(ENTER_SETTLE, {x0, y0}),
                                             engine::CallFunc::create([this] { onInit(); }));
            break;
        // The mirror image: from -320 to 330, 315 and 320 for the same sizes.
        case TWEEN_FROM_BOTTOM:
            content->setPosition(x0, -h / 2.f);
            entry = engine::Sequence::create(engine::MoveTo::create(ENTER_DROP, {x0, y0 + 10.f}),
                                             engine::MoveTo::create(ENTER_BOUNCE, {x0, y0 - 5.f}),
                                             engine::MoveTo::create(ENTER_SETTLE, {x0, y0}),
                                             engine::CallFunc::create([this] { onInit(); }));
            break;
        // Without a slide onInit runs at once, still inside onEnter.
        default:
            onInit();
            return;
    }
    // onClose finds the running entry by this tag.
    entry->setTag(ENTRY_ACTION_TAG);
    content->runAction(entry);
}

void BasePopup::onInit() {
    ready = true;
}

// Claims a touch anywhere on the backdrop, edges included. Together with swallowing, this is what
// keeps touches from the layers below.
bool BasePopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = dimLayer->convertToNodeSpace(touch->getLocation());
    const engine::Size& size = dimLayer->getContentSize();
    if (p.x < 0.f || p.y < 0.f || p.x > size.width || p.y > size.height) {
        return false;
    }
    touchStarted = true;
    return true;
}

void BasePopup::onTouchEnded(engine::Touch*, engine::Event*) {
    const bool started = touchStarted;
    touchStarted = false;
    // The release point is not compared with the content: a touch this listener claimed closes the
    // popup wherever it ends. The flag is cleared beforehand, so one touch closes at most once.
    if (started && closeOnOutsideTouch) {
        onClose();
    }
}

void BasePopup::onClose() {
    // Closing twice would tell GameManager twice and call the callback twice.
    if (closing) {
        return;
    }
    // Stopping the entry below can drop the onInit call that would have set this.
    ready = true;
    // Set before the event goes out, so a listener that calls onClose again is turned away by the
    // check above.
    closing = true;
    // The event carries the address of this local, so a listener has to read the tag during the
    // dispatch and not keep the pointer.
    int tag = getTag();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_CLOSE_POPUP,
                                                                               &tag);
    const engine::Size& screen = dimLayer->getContentSize();
    const float x = screen.width / 2.f;
    // Otherwise the entry would go on moving the content against the leave animation, and its
    // onInit could still arrive.
    content->stopActionByTag(ENTRY_ACTION_TAG);
    engine::RefPtr<engine::FiniteTimeAction> leave;
    // The content leaves on the side opposite to its entry: one that came from the top goes out at
    // the bottom. The fade reaches the children because init turned on cascading opacity.
    switch (tweenType) {
        case TWEEN_FROM_BOTTOM:
            leave =
                engine::Spawn::create(engine::MoveTo::create(LEAVE_TIME, {x, 1.5f * screen.height}),
                                      engine::FadeOut::create(LEAVE_TIME));
            break;
        case TWEEN_FROM_TOP:
            leave =
                engine::Spawn::create(engine::MoveTo::create(LEAVE_TIME, {x, -screen.height / 2.f}),
                                      engine::FadeOut::create(LEAVE_TIME));
            break;
        default:
            // A popup without a slide waits just as long, so the callback comes after the same
            // delay for each tween type.
            leave = engine::DelayTime::create(LEAVE_TIME);
            break;
    }
    auto sequence =
        engine::Sequence::create(leave, engine::CallFunc::create([this] { onCloseComplete(); }));
    sequence->setTag(LEAVE_ACTION_TAG);
    content->runAction(sequence);
}

void BasePopup::onCloseComplete() {
    // The callback may drop the last other reference to this popup; `keep` holds it until the
    // removal below is done.
    engine::RefPtr<BasePopup> keep(this);
    if (callback) {
        // Calling a copy lets the callback replace `callback` through setCallback without
        // destroying the function that is running.
        Callback fn = callback;
        fn(result);
    }
    removeFromParentAndCleanup(true);
}

// Null and nodes of another type fail the cast and give false. So does a popup still sliding in,
// as ready is not set until onInit.
bool BasePopup::closeByBackKey(engine::Node* node) {
    auto* popup = dynamic_cast<BasePopup*>(node);
    if (!popup || !popup->ready || !popup->closableByBackKey || popup->closing) {
        return false;
    }
    popup->onClose();
    return true;
}

void BasePopup::createPanel() {
    const engine::Size& screen = dimLayer->getContentSize();
    auto bar = engine::Scale9Sprite::create(TOP_BAR, engine::Rect{0.f, 0.f, 10.f, 82.f},
                                            engine::Rect{4.f, 10.f, 2.f, 62.f});
    if (bar) {
        bar->setContentSize({screen.width, TOP_BAR_HEIGHT});
        // The centre is cut to a whole unit: a width of 1137 gives 568.
        bar->setPosition(static_cast<float>(static_cast<int>(screen.width) / 2),
                         screen.height - TOP_BAR_HEIGHT / 2.f);
        dimLayer->addChild(bar);
    }
    if (auto panel = UserPanel::create(UserPanel::STATE_COUNTERS)) {
        panel->setPosition(0.f, screen.height - 40.f);
        dimLayer->addChild(panel);
    }
}

// Looks among the direct children of the content only; a missing child makes the tag helpers below
// do nothing.
engine::Node* BasePopup::getContentByTag(int tag) const {
    return content ? content->getChildByTag(tag) : nullptr;
}

void BasePopup::repositionTag(int tag, float x, float y) {
    if (engine::Node* child = getContentByTag(tag)) {
        child->setPosition(x, y);
    }
}

void BasePopup::resizeTag(int tag, float w, float h) {
    if (engine::Node* child = getContentByTag(tag)) {
        CommonUtil::scaleImage(child, w, h);
    }
}

void BasePopup::visibleTag(int tag, bool visible) {
    if (engine::Node* child = getContentByTag(tag)) {
        child->setVisible(visible);
    }
}

void BasePopup::addContent(engine::RenderTexture* texture, float x, float y) {
    if (!texture) {
        return;
    }
    texture->setPosition(x, y);
    content->addChild(texture);
}

void BasePopup::addContent(engine::Node* node, float x, float y, bool fromTopLeft, int z) {
    if (!node) {
        return;
    }
    if (fromTopLeft) {
        // Shifts the origin to the centre and flips y: with halves of 480 and 320, the point (100,
        // 40) becomes (-380, 280).
        node->setPosition(x - static_cast<float>(frameHalfWidth),
                          static_cast<float>(frameHalfHeight) - y);
    } else {
        node->setPosition(x, y);
    }
    content->addChild(node, z);
}

void BasePopup::addContent(engine::Node* node, float x, float y, engine::Node* parent, int z) {
    if (!node || !parent) {
        return;
    }
    node->setPosition(x, y);
    parent->addChild(node, z);
}

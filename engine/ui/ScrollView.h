#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/event/EventListeners.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

// A clipped viewport onto a larger inner container that the player drags (with inertia and
// bounce at the ends) or that scrolls by itself to a place over a time. Children added
// through the view's addChild go into the inner container, whose origin (bottom-left)
// moves between (view size − inner size) and 0 on each axis: in vertical terms the top is
// shown when the container's y is view height − inner height.
class ScrollView : public Node {
  public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using Callback = std::function<void(Ref*, EventType)>;

    static RefPtr<ScrollView> create();
    bool init() override;
    std::string getClassName() const override { return "ScrollView"; }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    // No scroll bar is drawn; kept for callers that switch it.
    void setScrollBarEnabled(bool enabled) { _scrollBar = enabled; }
    bool isScrollBarEnabled() const { return _scrollBar; }
    void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    void setContentSize(const Size& size) override;
    // At least the view's size on each axis.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _container->getContentSize(); }
    Node* getInnerContainer() const { return _container.get(); }
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return _container->getPosition(); }

    // Children go into the inner container.
    void addChild(Node* child) { _container->addChild(child); }
    void addChild(Node* child, int localZOrder) { _container->addChild(child, localZOrder); }
    void addChild(Node* child, int localZOrder, int tag) {
        _container->addChild(child, localZOrder, tag);
    }
    void addChild(Node* child, int localZOrder, const std::string& name) {
        _container->addChild(child, localZOrder, name);
    }
    Node* getChildByTag(int tag) const { return _container->getChildByTag(tag); }
    Node* getChildByName(const std::string& name) const { return _container->getChildByName(name); }
    const std::vector<Node*>& getChildren() const { return _container->getChildren(); }
    void removeAllChildren() { _container->removeAllChildren(); }

    // Automatic scrolls: `seconds` 0 jumps; `attenuated` eases out, else linear.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    // 0 is the top, 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    // 0 is the left end, 100 the right end.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void jumpToTop() { scrollToTop(0.f, false); }
    void jumpToBottom() { scrollToBottom(0.f, false); }
    void jumpToLeft() { scrollToLeft(0.f, false); }
    void jumpToRight() { scrollToRight(0.f, false); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0.f, false); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0.f, false); }
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    void stopAutoScroll();
    bool isAutoScrolling() const { return _auto; }
    bool isScrolling() const { return _dragging; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform,
               std::uint32_t parentFlags) override;

    ScrollView() = default;

  private:
    Vec2 minPosition() const;
    Vec2 clampToBounds(const Vec2& p) const;
    bool outOfBounds(const Vec2& p) const;
    void moveContainer(const Vec2& position);
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated, bool bounceBack);
    void emit(EventType type);
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);

    RefPtr<Node> _container;
    float _topOffset = 0.f;  // container top above the view's top
    Direction _direction = Direction::VERTICAL;
    bool _bounce = false;
    bool _inertia = true;
    bool _scrollBar = true;
    bool _clipping = true;
    bool _touchEnabled = true;
    Callback _callback;
    RefPtr<EventListenerTouchOneByOne> _listener;

    bool _dragging = false;
    bool _moved = false;
    float _time = 0.f;
    struct Sample {
        Vec2 delta;
        float time;
    };
    std::vector<Sample> _samples;

    bool _auto = false;
    bool _autoAttenuated = false;
    bool _autoBounceBack = false;
    Vec2 _autoStart;
    Vec2 _autoTarget;
    float _autoDuration = 0.f;
    float _autoElapsed = 0.f;
};

}  // namespace engine

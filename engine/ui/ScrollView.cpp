/*
 * Shows part of a larger inner container by moving it behind the view's rectangle. The container's
 * position runs from view size minus inner size (top and right ends) up to 0 (bottom and left
 * ends). Drags, automatic scrolls and setInnerContainerPosition all go through moveContainer,
 * which records the distance from the top and emits the edge events. A released drag may hand over
 * to startAutoScroll, which update then carries out frame by frame, with a bounce if it ends past
 * a limit. visit clips the drawing to the view.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// The inner container: it visits only the rows near the view, so a long list costs what
// its visible part costs.
class ScrollContainer : public Node {
  public:
    // The view is a plain pointer because it owns this container; a counted reference back would
    // keep both alive forever.
    explicit ScrollContainer(const ScrollView* view) : _view(view) { _cullsChildren = true; }

  protected:
    bool isChildInView(const Node& child) const override {
        const Size& size = child.getContentSize();
        if (size.width <= 0.f || size.height <= 0.f) {
            return true;  // no extent to judge by
        }
        // A row's own size of slack on each side, for pieces that stick out of it.
        Rect box = child.getBoundingBox();
        Vec2 at = getPosition();
        const Size& view = _view->getContentSize();
        // With a view 200 high and the container at 0, a row 100 high at y 250 gives bottom 150
        // and is still visited, while one at y 300 gives 200 and is skipped. Only the container's
        // position is added, so its own scale or rotation is not considered.
        float left = box.origin.x + at.x - box.size.width;
        float bottom = box.origin.y + at.y - box.size.height;
        return left < view.width && left + 3.f * box.size.width > 0.f && bottom < view.height &&
               bottom + 3.f * box.size.height > 0.f;
    }

  private:
    const ScrollView* _view;
};

}  // namespace

namespace {

constexpr float kInertiaSeconds = 0.8f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kVelocityWindow = 0.12f;  // seconds of drag used for the fling speed
constexpr float kMinFlingSpeed = 50.f;    // design units per second

bool actuallyVisible(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

RefPtr<ScrollView> ScrollView::create() {
    return createWith(&ScrollView::init);
}

bool ScrollView::init() {
    // The container has to exist before setContentSize below, which sizes it to fill the view.
    _container = makeRef<ScrollContainer>(this);
    _container->init();
    _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Node::addChild(_container);
    setContentSize({200.f, 200.f});
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_container) {
        // Runs the inner size through again, so the container is never smaller than the new view
        // and keeps its distance from the top.
        setInnerContainerSize(_container->getContentSize());
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // Growing the container to at least the view keeps the lower position limit at zero or less.
    Size inner{std::max(size.width, view.width), std::max(size.height, view.height)};
    // The content keeps its distance from the view's top edge, as a list growing downwards
    // expects; a new one starts at the top.
    _container->setContentSize(inner);
    // _topOffset is how far the content is scrolled down from its top. With a view of 200 and
    // inner height 500 at y -200 it is 100; growing the content to 600 gives y = 200 + 100 - 600 =
    // -300, and the same rows stay in sight.
    Vec2 p{_container->getPositionX(), view.height + _topOffset - inner.height};
    _container->setPosition(clampToBounds(p));
    // Taken again from the clamped position, since shorter content may not allow the old distance.
    _topOffset = _container->getPositionY() + inner.height - view.height;
}

// The position at which the content's top and right edges meet the view's. A view of 200 over
// content of 500 gives -300.
Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& inner = _container->getContentSize();
    return {view.width - inner.width, view.height - inner.height};
}

Vec2 ScrollView::clampToBounds(const Vec2& p) const {
    Vec2 lo = minPosition();
    // std::clamp requires its low bound not to exceed the high one; the inner min ensures that
    // even if the content is smaller than the view.
    return {std::clamp(p.x, std::min(lo.x, 0.f), 0.f), std::clamp(p.y, std::min(lo.y, 0.f), 0.f)};
}

bool ScrollView::outOfBounds(const Vec2& p) const {
    Vec2 c = clampToBounds(p);
    // The small tolerance keeps rounding errors from counting as overscroll and starting a bounce.
    return std::fabs(c.x - p.x) > 0.01f || std::fabs(c.y - p.y) > 0.01f;
}

void ScrollView::emit(EventType type) {
    if (_callback) {
        // The callback may release the view; this reference keeps it alive until the call returns.
        RefPtr<Node> keep(this);
        _callback(this, type);
    }
}

// Does not clamp, as drags and flings may go past the ends; callers clamp where they need to. An
// unchanged position emits nothing.
void ScrollView::moveContainer(const Vec2& position) {
    Vec2 old = _container->getPosition();
    if (old == position) {
        return;
    }
    _container->setPosition(position);
    // Stored before any event, so a callback that resizes the content works from the new position.
    _topOffset = position.y + _container->getContentSize().height - getContentSize().height;
    Vec2 lo = minPosition();
    bool vertical = _direction == Direction::VERTICAL || _direction == Direction::BOTH;
    bool horizontal = _direction == Direction::HORIZONTAL || _direction == Direction::BOTH;
    if (vertical) {
        // Edge events fire on arrival only. With a limit of -300, moving from -290 to -300 reports
        // the top, and going on to -310 does not repeat it.
        if (position.y <= lo.y && old.y > lo.y) {
            emit(EventType::SCROLL_TO_TOP);
        }
        if (position.y >= 0.f && old.y < 0.f) {
            emit(EventType::SCROLL_TO_BOTTOM);
        }
    }
    if (horizontal) {
        if (position.x >= 0.f && old.x < 0.f) {
            emit(EventType::SCROLL_TO_LEFT);
        }
        if (position.x <= lo.x && old.x > lo.x) {
            emit(EventType::SCROLL_TO_RIGHT);
        }
    }
    emit(EventType::CONTAINER_MOVED);
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    moveContainer(position);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated,
                                 bool bounceBack) {
    // A jump still ends with AUTOSCROLL_ENDED, so listeners need no special case. Returning here
    // also keeps a zero duration out of the division in update.
    if (seconds <= 0.f) {
        _auto = false;
        moveContainer(target);
        emit(EventType::AUTOSCROLL_ENDED);
        return;
    }
    _auto = true;
    _autoAttenuated = attenuated;
    _autoBounceBack = bounceBack;
    _autoStart = _container->getPosition();
    _autoTarget = target;
    _autoDuration = seconds;
    _autoElapsed = 0.f;
}

void ScrollView::stopAutoScroll() {
    // Leaves the container where it is, even past an end, and emits no AUTOSCROLL_ENDED.
    _auto = false;
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll({_container->getPositionX(), minPosition().y}, seconds, attenuated, false);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll({_container->getPositionX(), 0.f}, seconds, attenuated, false);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll({0.f, _container->getPositionY()}, seconds, attenuated, false);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll({minPosition().x, _container->getPositionY()}, seconds, attenuated, false);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    float lo = minPosition().y;
    // 0 is the top and 100 the bottom. With a limit of -300, 25 percent gives -300 + 75 = -225.
    float y = lo - lo * std::clamp(percent, 0.f, 100.f) / 100.f;
    startAutoScroll({_container->getPositionX(), y}, seconds, attenuated, false);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    float lo = minPosition().x;
    // Runs the other way from the vertical case, because the left end is at 0: with a limit of
    // -300, 25 percent gives -75.
    float x = lo * std::clamp(percent, 0.f, 100.f) / 100.f;
    startAutoScroll({x, _container->getPositionY()}, seconds, attenuated, false);
}

float ScrollView::getScrolledPercentVertical() const {
    float lo = minPosition().y;
    // Inverse of scrollToPercentVertical: -225 with a limit of -300 gives 25. During overscroll
    // the result leaves the 0 to 100 range, for example -10 at y -330. Content that just fits has
    // a limit of 0 and reports 0 instead of dividing by it.
    return lo == 0.f ? 0.f : (lo - _container->getPositionY()) / lo * 100.f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float lo = minPosition().x;
    return lo == 0.f ? 0.f : _container->getPositionX() / lo * 100.f;
}

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (!_listener) {
        _listener = EventListenerTouchOneByOne::create();
        _listener->setSwallowTouches(true);
        _listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
        _listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
        _listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
        // A cancelled touch ends the drag like a lifted finger, so the content still springs back
        // or flings.
        _listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchEnded(t); };
        eventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
    }
}

void ScrollView::onExit() {
    if (_listener) {
        eventDispatcher().removeEventListener(_listener);
        _listener.reset();
    }
    // With the listener gone no end of touch will arrive, so the drag is closed here.
    _dragging = false;
    Node::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!_touchEnabled || _direction == Direction::NONE || !actuallyVisible(this)) {
        return false;
    }
    Vec2 local = convertToNodeSpace(touch->getLocation());
    const Size& size = getContentSize();
    if (local.x < 0.f || local.y < 0.f || local.x > size.width || local.y > size.height) {
        return false;
    }
    // Touching stops a running scroll where it stands. If that was past an end, onTouchEnded
    // starts the bounce back even when the finger never moved.
    _auto = false;
    _dragging = true;
    _moved = false;
    _samples.clear();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!_dragging) {
        return;
    }
    // Both points are converted before subtracting, so the finger's path is measured in the view's
    // own units whatever its scale or rotation.
    Vec2 delta =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (_direction == Direction::VERTICAL) {
        delta.x = 0.f;
    } else if (_direction == Direction::HORIZONTAL) {
        delta.y = 0.f;
    }
    if (delta.isZero()) {
        return;
    }
    // SCROLLING_BEGAN waits for the first real movement along an allowed axis, so a plain tap
    // emits neither it nor SCROLLING_ENDED.
    if (!_moved) {
        _moved = true;
        emit(EventType::SCROLLING_BEGAN);
    }
    Vec2 p = _container->getPosition();
    Vec2 next = p + delta;
    // If the full step would leave the bounds, the whole step is halved: from y -5 a move of 20
    // lands at 5, not 15. Without bounce it stops at 0.
    if (outOfBounds(next)) {
        if (_bounce) {
            // Past an end the content follows the finger at half speed.
            next = p + delta * 0.5f;
        } else {
            next = clampToBounds(next);
        }
    }
    // Keeps the finger's full step, not the halved one, so the fling speed follows the finger.
    // _time advances only in update, so moves between two updates share one time.
    _samples.push_back({delta, _time});
    moveContainer(next);
    emit(EventType::SCROLLING);
}

void ScrollView::onTouchEnded(Touch*) {
    if (!_dragging) {
        return;
    }
    _dragging = false;
    if (_moved) {
        emit(EventType::SCROLLING_ENDED);
    }
    Vec2 p = _container->getPosition();
    // Springing back takes priority over a fling and happens even with inertia turned off.
    if (outOfBounds(p)) {
        startAutoScroll(clampToBounds(p), kBounceSeconds, true, true);
        return;
    }
    if (!_inertia || _samples.empty()) {
        return;
    }
    Vec2 sum;
    float since = _time - kVelocityWindow;
    float first = _time;
    for (const Sample& s : _samples) {
        // Old samples are left out, so a finger that rests longer than the window before lifting
        // gives no speed and no fling.
        if (s.time >= since) {
            sum += s.delta;
            first = std::min(first, s.time);
        }
    }
    // The floor of one 60th of a second avoids dividing by zero when all the samples carry the
    // current time. A sum of 60 over 0.1 s gives a speed of 600, which below becomes a travel of
    // 600 * 0.8 / 3 = 160.
    float span = std::max(_time - first, 1.f / 60.f);
    Vec2 velocity = sum / span;
    if (velocity.length() < kMinFlingSpeed) {
        return;
    }
    // An ease-out cubic starts at three times its mean speed.
    Vec2 target = p + velocity * (kInertiaSeconds / 3.f);
    if (!_bounce) {
        target = clampToBounds(target);
    } else if (outOfBounds(target)) {
        // Overshoot a little, then bounce back.
        Vec2 c = clampToBounds(target);
        const Size& view = getContentSize();
        // The overshoot is at most 15 percent of the view on each axis: with a view 200 high, a
        // target 90 past the end becomes 30 past it. update then finds the container out of bounds
        // and starts the bounce.
        target = {c.x + std::clamp(target.x - c.x, -view.width * 0.15f, view.width * 0.15f),
                  c.y + std::clamp(target.y - c.y, -view.height * 0.15f, view.height * 0.15f)};
    }
    startAutoScroll(target, kInertiaSeconds, true, false);
}

void ScrollView::update(float dt) {
    // Runs on even when nothing scrolls, because drag samples are timed by this clock.
    _time += dt;
    if (!_auto) {
        return;
    }
    _autoElapsed += dt;
    float t = std::min(1.f, _autoElapsed / _autoDuration);
    // The attenuated curve is an ease-out cubic: halfway through the time, 1 - 0.125 = 0.875 of
    // the distance is already covered.
    float k = _autoAttenuated ? 1.f - (1.f - t) * (1.f - t) * (1.f - t) : t;
    moveContainer(_autoStart + (_autoTarget - _autoStart) * k);
    if (t < 1.f) {
        return;
    }
    // Cleared before the bounce below, which sets it again through startAutoScroll.
    _auto = false;
    Vec2 p = _container->getPosition();
    if (outOfBounds(p)) {
        Vec2 c = clampToBounds(p);
        // The names tell which end was overrun: at y -330 with a limit of -300 the clamped value
        // is higher, so the content went past its top.
        if (c.y > p.y) {
            emit(EventType::BOUNCE_TOP);
        } else if (c.y < p.y) {
            emit(EventType::BOUNCE_BOTTOM);
        }
        if (c.x > p.x) {
            emit(EventType::BOUNCE_RIGHT);
        } else if (c.x < p.x) {
            emit(EventType::BOUNCE_LEFT);
        }
        // The target lies within bounds, so the next arrival skips this branch. A fling that
        // overshoots therefore emits AUTOSCROLL_ENDED once, after the bounce.
        startAutoScroll(c, kBounceSeconds, true, true);
        return;
    }
    emit(EventType::AUTOSCROLL_ENDED);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform,
                       std::uint32_t parentFlags) {
    if (!isVisible()) {
        return;
    }
    if (!renderer || !_clipping) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    float z = getGlobalZOrder();
    AffineTransform world = parentTransform * getNodeToParentTransform();
    const Size& size = getContentSize();
    // Unrotated and unskewed, the view is a rectangle on screen: a scissor does.
    if (world.b == 0.f && world.c == 0.f && world.a > 0.f && world.d > 0.f) {
        Rect onScreen{world.tx, world.ty, size.width * world.a, size.height * world.d};
        renderer->pushGroup(z);
        renderer->addCustom(z, [onScreen](RenderDevice& d) { d.pushScissor(onScreen); });
        // The children are visited between the push and the pop, so the scissor applies to them
        // and is gone for what follows.
        Node::visit(renderer, parentTransform, parentFlags);
        renderer->addCustom(z, [](RenderDevice& d) { d.popScissor(); });
        renderer->popGroup();
        return;
    }
    // A turned or skewed view cannot be described by an upright rectangle, so a quad of the view's
    // size, placed by the same world transform, gives the clip shape. It has to be added before
    // clipContent, and the children after it.
    Quad q;
    Color4B white{255, 255, 255, 255};
    q.bl = {0.f, 0.f, white, 0.5f, 0.5f};
    q.br = {size.width, 0.f, white, 0.5f, 0.5f};
    q.tl = {0.f, size.height, white, 0.5f, 0.5f};
    q.tr = {size.width, size.height, white, 0.5f, 0.5f};
    renderer->pushClip(z, false, 1.f);
    renderer->addQuad(z, DrawState{}, q, world);
    renderer->clipContent();
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->popClip();
}

}  // namespace engine

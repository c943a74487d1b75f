#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

std::uint64_t Node::s_graphVersion = 0;
std::uint64_t Node::s_arrivalCounter = 0;

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

RefPtr<Node> Node::create() {
    return createWith(&Node::init);
}

Node::Node() = default;

Node::~Node() {
    // A node can die without cleanup() when its last owner drops it off the scene; make sure
    // nothing keeps calling into it.
    if (Director* d = Director::peekInstance()) {
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    if (_userObject) {
        _userObject->release();
    }
}

Scheduler& Node::scheduler() const {
    return *Director::getInstance()->getScheduler();
}
ActionManager& Node::actionManager() const {
    return *Director::getInstance()->getActionManager();
}
EventDispatcher& Node::eventDispatcher() const {
    return *Director::getInstance()->getEventDispatcher();
}

// --- geometry ---------------------------------------------------------------------------

void Node::markTransformDirty() {
    _transformDirty = true;
    _transformUpdated = true;
}

void Node::setPosition(const Vec2& position) {
    if (_position == position) {
        return;
    }
    _position = position;
    markTransformDirty();
}

void Node::setNormalizedPosition(const Vec2& fraction) {
    Size parentSize = _parent ? _parent->getContentSize() : Size::ZERO;
    setPosition(parentSize.width * fraction.x, parentSize.height * fraction.y);
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (_anchorPoint == anchor) {
        return;
    }
    _anchorPoint = anchor;
    _anchorPointInPoints = {_contentSize.width * anchor.x, _contentSize.height * anchor.y};
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchorPointForPosition != ignore) {
        _ignoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
}

void Node::setContentSize(const Size& size) {
    if (_contentSize == size) {
        return;
    }
    _contentSize = size;
    _anchorPointInPoints = {size.width * _anchorPoint.x, size.height * _anchorPoint.y};
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    _scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    _scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    _rotationX = _rotationY = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    _rotationX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    _rotationY = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    _skewY = degrees;
    markTransformDirty();
}

// --- ordering and identity --------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::setUserObject(Ref* object) {
    if (object) {
        object->retain();
    }
    if (_userObject) {
        _userObject->release();
    }
    _userObject = object;
}

// --- colour -----------------------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    _realOpacity = opacity;
    std::uint8_t parentOpacity = 255;
    if (_parent && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    _displayedOpacity = static_cast<std::uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacity) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) {
        parentColor = _parent->getDisplayedColor();
    }
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = {static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255),
                       static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255),
                       static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255)};
    if (_cascadeColor) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacity == enabled) {
        return;
    }
    _cascadeOpacity = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        // Children go back to their own opacity.
        for (Node* child : _children) {
            child->updateDisplayedOpacity(255);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColor == enabled) {
        return;
    }
    _cascadeColor = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        for (Node* child : _children) {
            child->updateDisplayedColor(Color3B::WHITE);
        }
    }
}

void Node::updateCascadeOpacity() {
    std::uint8_t parentOpacity = 255;
    if (_parent && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) {
        parentColor = _parent->getDisplayedColor();
    }
    updateDisplayedColor(parentColor);
}

// --- tree -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        addChild(child, localZOrder, child->_tag);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->_parent || child == this) {
        return;
    }
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->_parent || child == this) {
        return;
    }
    child->_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_arrivalCounter;
    child->_parent = this;
    child->markTransformDirty();
    _children.push_back(child);
    _reorderDirty = true;
    bumpGraphVersion();

    if (_cascadeOpacity) {
        child->updateDisplayedOpacity(_displayedOpacity);
    }
    if (_cascadeColor) {
        child->updateDisplayedColor(_displayedColor);
    }
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        detachChild(static_cast<std::size_t>(it - _children.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) {
        detachChild(_children.size() - 1, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = _children[index];
    // Keep the child alive through its exit hooks even if they drop other references.
    RefPtr<Node> keep(child);
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The hooks may have changed the list; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        child->_parent = nullptr;
        child->release();
    }
    bumpGraphVersion();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) {
        return;
    }
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_arrivalCounter;
    _reorderDirty = true;
    bumpGraphVersion();
}

void Node::sortChildren() const {
    if (!_reorderDirty) {
        return;
    }
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) {
            return a->_localZOrder < b->_localZOrder;
        }
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return _children;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) {
        return nullptr;
    }
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getScene() const {
    const Node* n = this;
    while (n->_parent) {
        n = n->_parent;
    }
    Director* d = Director::peekInstance();
    Node* running = d ? d->getRunningScene() : nullptr;
    return n == running ? running : nullptr;
}

// --- life cycle -------------------------------------------------------------------------

void Node::onEnter() {
    _running = true;
    // Iterate over a copy: a child's hook may add or remove siblings.
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        if (child->_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    pause();
    _running = false;
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher().removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        child->cleanup();
    }
}

// --- transforms -------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!_transformDirty) {
        return _transform;
    }
    // Rotation is clockwise; the X and Y axes may rotate by different angles (rotation skew).
    float rx = -_rotationX * kDegToRad;
    float ry = -_rotationY * kDegToRad;
    float cx = std::cos(rx), sx = std::sin(rx);
    float cy = std::cos(ry), sy = std::sin(ry);
    // Columns: where the unit X and Y axes go.
    AffineTransform rs{cx * _scaleX, sx * _scaleX, -sy * _scaleY, cy * _scaleY, 0.f, 0.f};
    if (_skewX != 0.f || _skewY != 0.f) {
        AffineTransform skew{
            1.f, std::tan(_skewY * kDegToRad), std::tan(_skewX * kDegToRad), 1.f, 0.f, 0.f};
        rs = rs * skew;
    }
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition) {
        origin += _anchorPointInPoints;
    }
    // T(origin) * RS * T(-anchor)
    Vec2 a = _anchorPointInPoints;
    rs.tx = origin.x - (rs.a * a.x + rs.c * a.y);
    rs.ty = origin.y - (rs.b * a.x + rs.d * a.y);
    _transform = rs;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{Vec2::ZERO, _contentSize});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect{Vec2::ZERO, _contentSize});
}

// --- drawing ----------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform,
                 std::uint32_t parentFlags) {
    if (!_visible) {
        return;
    }
    std::uint32_t flags = parentFlags;
    if (_transformUpdated || (parentFlags & FLAGS_TRANSFORM_DIRTY)) {
        _worldTransform = parentTransform * getNodeToParentTransform();
        flags |= FLAGS_TRANSFORM_DIRTY;
        _transformUpdated = false;
    }
    sortChildren();
    std::size_t i = 0;
    // Children with negative z draw behind this node.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, _worldTransform, flags);
    }
    draw(renderer, _worldTransform, flags);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, _worldTransform, flags);
    }
}

void Node::draw(Renderer*, const AffineTransform&, std::uint32_t) {}

// --- actions and schedules --------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        return nullptr;
    }
    actionManager().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, !_running, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, 0.f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::pause() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    eventDispatcher().resumeEventListenersForTarget(this);
}

}  // namespace engine

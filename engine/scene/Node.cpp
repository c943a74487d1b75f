/*
 * Keeps a node's place in the tree, its blended colour and its life-cycle state. Additions end in
 * insertChild() and removals in detachChild(), which take and give back the parent's reference and
 * run the enter or exit hooks when the parent is running. Children are sorted only when
 * getChildren() is read, using z-order and a global arrival number. Colour and opacity flow from
 * parent to child through the updateDisplayed methods, only where cascading is on.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

std::uint64_t Node::s_graphVersion = 0;
std::uint64_t Node::s_arrivalCounter = 0;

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
        // Someone else may still hold the child, so its parent pointer must not be left dangling.
        child->_parent = nullptr;
        child->release();
    }
    if (_userObject) {
        _userObject->release();
    }
}

// --- ordering and identity --------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (_parent) {
        // The parent has to do it, since its child list then needs sorting again. Even an
        // unchanged z gives the node a new arrival number and moves it after its equals.
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::setUserObject(Ref* object) {
    // Retain comes before release: if the same object is set again and this node holds the last
    // reference, releasing first would destroy it.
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
    // A parent that does not cascade counts as fully opaque.
    if (_parent && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int, at most 65025, and the division rounds down. An own opacity
    // of 128 under a displayed 128 gives 16384 / 255 = 64.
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
    // Each channel is scaled like opacity, so a white parent changes nothing and a black one turns
    // the node black.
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
            // White is the neutral factor: each child shows its own colour again and passes that
            // on if it cascades.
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
    // Keeps the z-order the child already has; the next overload does the same for its tag.
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        addChild(child, localZOrder, child->_tag);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that still has a parent is ignored, not moved: remove it from the old parent first.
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
    // The tag stays as it was, so the child can still be found by an earlier one.
    child->_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // This reference is the parent's ownership, given back in detachChild() or the destructor.
    child->retain();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_arrivalCounter;
    child->_parent = this;
    child->markTransformDirty();
    _children.push_back(child);
    _reorderDirty = true;
    bumpGraphVersion();

    // Done before the enter hooks, so they see the blended values. Without cascading, the child's
    // displayed values are left alone.
    if (_cascadeOpacity) {
        child->updateDisplayedOpacity(_displayedOpacity);
    }
    if (_cascadeColor) {
        child->updateDisplayedColor(_displayedColor);
    }
    // Under a parent that is not running the child waits, and enters when the parent's onEnter()
    // reaches it.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // A null or a node that is not a direct child is not found, and nothing happens.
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
    // The size is read again on each pass because exit hooks may add or remove children. Going
    // from the end spares shifting the rest.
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
    // The exit hooks run while the child is still attached, so getParent() and getScene() still
    // work inside them.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions, schedules and listeners stay registered, paused by onExit(), so
    // the node can be added again and carry on.
    if (cleanup) {
        child->cleanup();
    }
    // The hooks may have changed the list; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // If a hook has already removed the child, its reference is gone too, and releasing again here
    // would be one too many.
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
    // A new arrival number puts the child after siblings of the same z. With A and B both at 0,
    // reordering A to 0 makes the order B, A.
    child->_orderOfArrival = ++s_arrivalCounter;
    _reorderDirty = true;
    bumpGraphVersion();
}

// Sorts on demand, so adding a hundred children costs one sort at the next read. It is const
// because the list and its flag are mutable.
void Node::sortChildren() const {
    if (!_reorderDirty) {
        return;
    }
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) {
            return a->_localZOrder < b->_localZOrder;
        }
        // Arrival numbers come from one growing counter, so two siblings do not tie and the order
        // is fully determined.
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

// Returns the live list, not a copy: adding or removing children while looping over it invalidates
// the iterators.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return _children;
}

Node* Node::getChildByTag(int tag) const {
    // This is the value untagged nodes carry, so a search for it would return some arbitrary
    // untagged child.
    if (tag == INVALID_TAG) {
        return nullptr;
    }
    // Looks at direct children only and returns the first match. With duplicate tags the winner
    // depends on the list's current order, which may not be sorted yet.
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // Nodes are unnamed by default, so an empty name would match one of those.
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
    // A detached subtree, or one whose root is a scene that is not running, gives null. With no
    // running scene the comparison fails as well, since n is never null.
    return n == running ? running : nullptr;
}

// --- life cycle -------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child added from one of their hooks enters at once
    // through insertChild().
    _running = true;
    // Iterate over a copy: a child's hook may add or remove siblings.
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        // An earlier hook may have removed this child, or removed and added it again, in which
        // case it has already entered.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
    // The node's own actions, schedules and listeners start after its children have entered.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        // Skips children that an earlier hook has moved or removed.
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
    // Cleared before the children exit, so a child added by one of their hooks is not entered into
    // a node that is leaving.
    _running = false;
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        // The running check keeps a child that has already left from exiting twice.
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
}

// Unregisters the subtree but leaves it joined: parents, children and references are unchanged.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher().removeEventListenersForTarget(this);
    // The copy holds references, so a child dropped during the loop stays valid until its turn.
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        child->cleanup();
    }
}

}  // namespace engine

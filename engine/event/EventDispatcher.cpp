/*
 * Keeps listeners in buckets keyed by kind or by custom event name, and calls them synchronously.
 * A dispatch looks up one bucket, sortBucket brings its order up to date, and visitInOrder walks a
 * snapshot: negative fixed priorities, then node-bound listeners front to back, then positive
 * fixed priorities. While _dispatchDepth is above zero, additions wait in _toAdd and removed
 * listeners stay in their bucket, flagged; the outermost dispatch ends by calling purge, which
 * applies both. Each registration holds one reference, taken in addListener and dropped in purge
 * or, for a listener still pending, in markRemoved.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>

#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Custom keys carry a "custom:" prefix, so an event named "__keyboard" becomes "custom:__keyboard"
// and cannot land in the keyboard bucket.
const std::string kTouchKey = "__touch_one_by_one";
const std::string kKeyboardKey = "__keyboard";

// Scopes a dispatch so listener changes made by callbacks are deferred until it ends.
struct DispatchGuard {
    // A reference to the dispatcher's own counter, so nested dispatches add up: a dispatch made
    // from a callback runs at depth 2 and returns it to 1, not 0.
    int& depth;
    explicit DispatchGuard(int& d) : depth(d) { ++depth; }
    ~DispatchGuard() { --depth; }
};

// Numbers the running scene's nodes in drawing order; later means further in front.
void numberNodes(Node* node, std::unordered_map<const Node*, std::uint32_t>& order,
                 std::uint32_t& next) {
    // The split at z 0 relies on children being sorted by local z. With children at z -1, 0 and 2,
    // the first gets 1, the parent 2, and the others 3 and 4.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberNodes(children[i], order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberNodes(children[i], order, next);
    }
}

}  // namespace

// Runs through the normal removal path so that the references held on registered and pending
// listeners are released.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// dispatchEvent and dispatchTouch look buckets up by these same strings, so a key changed here
// must change there too. A custom listener's id must not change while it is registered, or purge
// would search the wrong bucket.
std::string EventDispatcher::bucketKey(const EventListener* listener) const {
    switch (listener->getType()) {
        case EventListener::Type::TOUCH_ONE_BY_ONE:
            return kTouchKey;
        case EventListener::Type::KEYBOARD:
            return kKeyboardKey;
        case EventListener::Type::CUSTOM:
            break;
    }
    return "custom:" + listener->getListenerId();
}

// Silently ignores a null argument, a listener that is already registered, or one whose
// checkAvailable fails; isRegistered tells the caller whether it was accepted.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->_registered || !listener->checkAvailable()) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A listener added to a node that is not running starts paused and stays unheard until
    // resumeEventListenersForTarget clears the flag.
    listener->_paused = !node->isRunning();
    _nodeListeners[node].push_back(listener);
    addListener(listener);
}

// Priority 0 is refused along with the other invalid input, so the fixed list splits cleanly into
// listeners before and after the scene graph.
void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    if (!listener || fixedPriority == 0 || listener->_registered || !listener->checkAvailable()) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, std::function<void(EventCustom*)> callback) {
    auto listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    // The local reference ends on return; the one taken in addListener keeps the returned pointer
    // valid until the listener is removed. An empty callback fails checkAvailable, so the result
    // is null.
    return listener->isRegistered() ? listener.get() : nullptr;
}

void EventDispatcher::addListener(EventListener* listener) {
    listener->retain();
    listener->_registered = true;
    listener->_removed = false;
    // A rising number that breaks ties between listeners on the same node: the one added first is
    // heard first.
    listener->_order = ++_order;
    // Inserting now could rehash _buckets or grow a list that a running dispatch is using, so the
    // listener waits for purge and does not hear the current event.
    if (_dispatchDepth > 0) {
        _toAdd.push_back(listener);
    } else {
        insertIntoBucket(listener);
    }
}

void EventDispatcher::insertIntoBucket(EventListener* listener) {
    Bucket& bucket = _buckets[bucketKey(listener)];
    if (listener->_node) {
        bucket.sceneGraph.push_back(listener);
        // Forces a sort on the next dispatch even if the scene graph itself has not changed since
        // the last one.
        bucket.sortedForGraph = 0;
    } else {
        bucket.fixed.push_back(listener);
        bucket.fixedDirty = true;
    }
}

// Takes effect at once for callers, since the flags are cleared here, while the bucket entry and
// the reference may outlive the call until the outermost dispatch ends. A second call finds
// _registered false and does nothing.
void EventDispatcher::markRemoved(EventListener* listener) {
    if (!listener->_registered) {
        return;
    }
    listener->_registered = false;
    listener->_removed = true;
    if (Node* node = listener->_node) {
        auto it = _nodeListeners.find(node);
        if (it != _nodeListeners.end()) {
            std::erase(it->second, listener);
            if (it->second.empty()) {
                _nodeListeners.erase(it);
            }
        }
    }
    // Never heard by a dispatch yet: drop it from the pending list at once.
    auto pending = std::find(_toAdd.begin(), _toAdd.end(), listener);
    if (pending != _toAdd.end()) {
        _toAdd.erase(pending);
        listener->_node = nullptr;
        listener->release();
        return;
    }
    // A running dispatch may still hold this pointer in its snapshot, so the release is left to
    // purge.
    _removed.push_back(listener);
    if (_dispatchDepth == 0) {
        purge();
    }
}

// Must run at depth zero only, because it erases buckets and may destroy listeners.
void EventDispatcher::purge() {
    for (EventListener* listener : _removed) {
        // The key is read from the listener, so this lookup has to come before the release below,
        // which may destroy it.
        auto it = _buckets.find(bucketKey(listener));
        if (it != _buckets.end()) {
            std::erase(it->second.fixed, listener);
            std::erase(it->second.sceneGraph, listener);
            if (it->second.fixed.empty() && it->second.sceneGraph.empty()) {
                _buckets.erase(it);
            }
        }
        listener->_node = nullptr;
        listener->release();
    }
    _removed.clear();
    for (EventListener* listener : _toAdd) {
        insertIntoBucket(listener);
    }
    _toAdd.clear();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) {
        markRemoved(listener);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // Victims are copied first because markRemoved can purge at once, which edits the lists and
    // may erase the bucket. Entries already removed during this dispatch may be included;
    // markRemoved skips them.
    std::vector<EventListener*> victims;
    auto it = _buckets.find("custom:" + eventName);
    if (it != _buckets.end()) {
        victims.insert(victims.end(), it->second.fixed.begin(), it->second.fixed.end());
        victims.insert(victims.end(), it->second.sceneGraph.begin(), it->second.sceneGraph.end());
    }
    // Pending listeners are in no bucket yet, so they are searched separately by type and name.
    for (EventListener* l : _toAdd) {
        if (l->getType() == EventListener::Type::CUSTOM && l->getListenerId() == eventName) {
            victims.push_back(l);
        }
    }
    for (EventListener* l : victims) {
        markRemoved(l);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> victims;
    for (auto& [key, bucket] : _buckets) {
        for (auto* list : {&bucket.fixed, &bucket.sceneGraph}) {
            for (EventListener* l : *list) {
                if (l->getType() == type) {
                    victims.push_back(l);
                }
            }
        }
    }
    for (EventListener* l : _toAdd) {
        if (l->getType() == type) {
            victims.push_back(l);
        }
    }
    for (EventListener* l : victims) {
        markRemoved(l);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) {
        return;
    }
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        // A copy is needed: markRemoved erases from this very list and drops the map entry when
        // the last listener goes.
        std::vector<EventListener*> victims = it->second;
        for (EventListener* l : victims) {
            markRemoved(l);
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> victims;
    for (auto& [key, bucket] : _buckets) {
        victims.insert(victims.end(), bucket.fixed.begin(), bucket.fixed.end());
        victims.insert(victims.end(), bucket.sceneGraph.begin(), bucket.sceneGraph.end());
    }
    victims.insert(victims.end(), _toAdd.begin(), _toAdd.end());
    for (EventListener* l : victims) {
        markRemoved(l);
    }
}

// Also reaches listeners still waiting in _toAdd, as they join _nodeListeners when added. With
// recursive set, node must not be null.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        for (EventListener* l : it->second) {
            l->_paused = true;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            pauseEventListenersForTarget(child, true);
        }
    }
}

// The flag does not count: one resume undoes any number of earlier pauses, and listeners on a node
// without entries are simply not found.
void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        for (EventListener* l : it->second) {
            l->_paused = false;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            resumeEventListenersForTarget(child, true);
        }
    }
}

// Counts pending listeners as registered and leaves out those flagged as removed but not yet
// purged.
std::size_t EventDispatcher::getListenerCount() const {
    std::size_t n = _toAdd.size();
    for (const auto& [key, bucket] : _buckets) {
        for (const auto* list : {&bucket.fixed, &bucket.sceneGraph}) {
            n += static_cast<std::size_t>(std::count_if(
                list->begin(), list->end(), [](const EventListener* l) { return !l->_removed; }));
        }
    }
    return n;
}

// Sorts lazily, so adding many listeners costs one sort at the next dispatch. The fixed list
// depends on its dirty flag alone; the node-bound list also goes stale when the graph version or
// running scene changes.
void EventDispatcher::sortBucket(Bucket& bucket) {
    if (bucket.fixedDirty) {
        // Listeners are appended as they are added, and a stable sort keeps that order among equal
        // priorities.
        std::stable_sort(bucket.fixed.begin(), bucket.fixed.end(),
                         [](const EventListener* a, const EventListener* b) {
                             return a->_fixedPriority < b->_fixedPriority;
                         });
        bucket.fixedDirty = false;
    }
    std::uint64_t version = Node::getGraphVersion() + 1;  // never 0, the "unsorted" mark
    Scene* scene = Director::getInstance()->getRunningScene();
    if (bucket.sceneGraph.empty() || (bucket.sortedForGraph == version && scene == _sortedScene)) {
        return;
    }
    // The numbering is shared by the buckets, so the tree is walked once per graph version and
    // scene, not once per bucket.
    if (_nodeOrderVersion != version || scene != _sortedScene) {
        _nodeOrder.clear();
        // Starts at 1 so that rank 0 is free to mean a node outside the running scene.
        std::uint32_t next = 1;
        if (scene) {
            numberNodes(scene, _nodeOrder, next);
        }
        _nodeOrderVersion = version;
        _sortedScene = scene;
    }
    auto rank = [this](const EventListener* l) {
        auto it = _nodeOrder.find(l->_node);
        return it == _nodeOrder.end() ? 0u : it->second;
    };
    std::stable_sort(bucket.sceneGraph.begin(), bucket.sceneGraph.end(),
                     [&](const EventListener* a, const EventListener* b) {
                         std::uint32_t ra = rank(a), rb = rank(b);
                         if (ra != rb) {
                             // Higher numbers are drawn later and so come first. If a scene is 1
                             // and its two children are 2 and 3, the listeners are heard in the
                             // order 3, 2, 1.
                             return ra > rb;
                         }
                         return a->_order < b->_order;
                     });
    bucket.sortedForGraph = version;
}

void EventDispatcher::visitInOrder(Bucket& bucket, const std::function<bool(EventListener*)>& fn) {
    sortBucket(bucket);
    // Snapshot: callbacks may add or remove listeners; removed ones stay alive until purge.
    std::vector<EventListener*> order;
    order.reserve(bucket.fixed.size() + bucket.sceneGraph.size());
    // Works as a split point because sortBucket has just ordered the list: priorities -5, -1, 1, 3
    // split after -1.
    auto firstNonNegative =
        std::find_if(bucket.fixed.begin(), bucket.fixed.end(),
                     [](const EventListener* l) { return l->_fixedPriority >= 0; });
    order.insert(order.end(), bucket.fixed.begin(), firstNonNegative);
    for (EventListener* l : bucket.sceneGraph) {
        // Listeners whose node is not in the running scene stay registered but are left out of
        // this pass.
        if (_nodeOrder.count(l->_node)) {
            order.push_back(l);
        }
    }
    order.insert(order.end(), firstNonNegative, bucket.fixed.end());
    for (EventListener* l : order) {
        // Checked just before the call rather than when the snapshot is made, so a callback that
        // removes, disables or pauses a later listener silences it for this same event.
        if (l->_removed || !l->_enabled || l->_paused) {
            continue;
        }
        if (fn(l)) {
            break;
        }
    }
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) {
        return;
    }
    std::string key;
    switch (event->getType()) {
        case Event::Type::KEYBOARD:
            key = kKeyboardKey;
            break;
        case Event::Type::CUSTOM:
            key = "custom:" + static_cast<EventCustom*>(event)->getEventName();
            break;
        case Event::Type::TOUCH:
            return;  // touches go through dispatchTouch, which knows the touch
    }
    // The iterator survives the callbacks, since buckets are inserted and erased only at depth
    // zero.
    auto it = _buckets.find(key);
    if (it == _buckets.end()) {
        return;
    }
    {
        DispatchGuard guard(_dispatchDepth);
        visitInOrder(it->second, [event](EventListener* l) {
            event->setCurrentTarget(l->getSceneGraphNode());
            // The bucket key fixes the listener kind, which is what makes these static casts
            // valid.
            if (event->getType() == Event::Type::CUSTOM) {
                static_cast<EventListenerCustom*>(l)->invoke(static_cast<EventCustom*>(event));
            } else {
                auto* kl = static_cast<EventListenerKeyboard*>(l);
                auto* ke = static_cast<EventKeyboard*>(event);
                auto& cb = ke->isPressed() ? kl->onKeyPressed : kl->onKeyReleased;
                if (cb) {
                    cb(ke->getKeyCode(), event);
                }
            }
            return event->isStopped();
        });
    }
    // The guard's block has closed, so zero means this was the outermost dispatch; a nested one
    // leaves the purge to its caller.
    if (_dispatchDepth == 0) {
        purge();
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack, so listeners must not keep its pointer after their callback
    // returns.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// BEGAN offers the touch to listeners in turn and records who claims it; the later phases go to
// claimants alone. If a front listener claims without swallowing and the next claims with it, both
// hear the moves and the end, and those behind are never offered the touch.
void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    if (!_enabled || !touch) {
        return;
    }
    auto it = _buckets.find(kTouchKey);
    if (it == _buckets.end()) {
        return;
    }
    EventTouch event;
    event.setEventCode(code);
    {
        DispatchGuard guard(_dispatchDepth);
        visitInOrder(it->second, [&](EventListener* base) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            event.setCurrentTarget(l->getSceneGraphNode());
            if (code == EventTouch::EventCode::BEGAN) {
                if (l->onTouchBegan && l->onTouchBegan(touch, &event)) {
                    // The callback may have removed its own listener, which must not then gain a
                    // claim.
                    if (!l->_removed) {
                        l->_claimed.push_back(touch);
                    }
                    if (l->_swallow) {
                        return true;
                    }
                }
                return event.isStopped();
            }
            // Claims match by pointer, so the caller has to pass the same Touch object for every
            // phase of one touch.
            auto claimed = std::find(l->_claimed.begin(), l->_claimed.end(), touch);
            if (claimed == l->_claimed.end()) {
                return event.isStopped();
            }
            // Dropped before the callback runs, so a dispatch made inside it no longer finds this
            // listener claiming the finished touch.
            if (code != EventTouch::EventCode::MOVED) {
                l->_claimed.erase(claimed);
            }
            auto& cb = code == EventTouch::EventCode::MOVED   ? l->onTouchMoved
                       : code == EventTouch::EventCode::ENDED ? l->onTouchEnded
                                                              : l->onTouchCancelled;
            if (cb) {
                cb(touch, &event);
            }
            return l->_swallow || event.isStopped();
        });
    }
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        // A claimant that was paused or skipped must not keep the finished touch.
        for (auto* list : {&it->second.fixed, &it->second.sceneGraph}) {
            // Claims are raw pointers; a stale one could match a later Touch allocated at the same
            // address.
            for (EventListener* l : *list) {
                std::erase(static_cast<EventListenerTouchOneByOne*>(l)->_claimed, touch);
            }
        }
    }
    if (_dispatchDepth == 0) {
        purge();
    }
}

}  // namespace engine

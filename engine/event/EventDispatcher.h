#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/EventListeners.h"
#include "engine/event/Events.h"

namespace engine {

class Node;
class Touch;

// Delivers touches, keys and custom events to listeners, synchronously.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Binds the listener to a node: heard front-most node first while the node is running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // A global listener; priority 0 is reserved for scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A global custom listener, priority 1. Returns the listener to remove it later.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    // Every listener bound to the node, and with recursive also to its descendants.
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // A touch event for one touch with the given phase.
    void dispatchTouch(EventTouch::EventCode code, Touch* touch);

    std::size_t getListenerCount() const;

  private:
    struct Bucket {
        std::vector<EventListener*> fixed;       // sorted by priority, then order added
        std::vector<EventListener*> sceneGraph;  // sorted front-most first when dispatching
        std::uint64_t sortedForGraph = 0;
        bool fixedDirty = false;
    };

    std::string bucketKey(const EventListener* listener) const;
    void addListener(EventListener* listener);
    void insertIntoBucket(EventListener* listener);
    void sortBucket(Bucket& bucket);
    void markRemoved(EventListener* listener);
    void purge();
    // Calls fn for each listener of the bucket in dispatch order until fn returns true.
    void visitInOrder(Bucket& bucket, const std::function<bool(EventListener*)>& fn);

    std::unordered_map<std::string, Bucket> _buckets;
    std::unordered_map<Node*, std::vector<EventListener*>> _nodeListeners;
    std::vector<EventListener*> _toAdd;  // added during a dispatch
    std::vector<EventListener*> _removed;
    int _dispatchDepth = 0;
    std::uint64_t _order = 0;
    std::unordered_map<const Node*, std::uint32_t> _nodeOrder;
    std::uint64_t _nodeOrderVersion = 0;
    const Node* _sortedScene = nullptr;
    bool _enabled = true;
};

}  // namespace engine

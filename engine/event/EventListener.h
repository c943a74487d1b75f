#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every listener. A listener is either bound to a node (scene-graph priority: heard
// front-most node first, paused while the node is off the scene, removed with it) or global
// with a fixed priority (below 0 before the scene graph, above 0 after).
class EventListener : public Ref {
  public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return _type; }
    virtual bool checkAvailable() const = 0;
    virtual RefPtr<EventListener> clone() const = 0;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Not heard while the node it is bound to is paused or off the scene.
    bool isPaused() const { return _paused; }
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }
    // The custom event name, for custom listeners.
    const std::string& getListenerId() const { return _listenerId; }

  protected:
    explicit EventListener(Type type) : _type(type) {}

  private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _paused = true;
    bool _registered = false;
    bool _removed = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    std::uint64_t _order = 0;

  protected:
    std::string _listenerId;
};

}  // namespace engine

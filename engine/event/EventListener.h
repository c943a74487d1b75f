#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/KeyCode.h"

namespace engine {

class Node;
class Touch;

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

// Touches one at a time. onTouchBegan returns true to claim the touch: the claiming listener
// alone then hears its moves and end. With swallowing on, a claimed touch is not offered to
// listeners further back.
class EventListenerTouchOneByOne : public EventListener {
  public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    static RefPtr<EventListenerTouchOneByOne> create();
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    RefPtr<EventListener> clone() const override;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

  private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool _swallow = false;
    std::vector<Touch*> _claimed;
};

class EventListenerKeyboard : public EventListener {
  public:
    using Callback = std::function<void(KeyCode, Event*)>;

    static RefPtr<EventListenerKeyboard> create();
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    RefPtr<EventListener> clone() const override;

    Callback onKeyPressed;
    Callback onKeyReleased;

  private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

class EventListenerCustom : public EventListener {
  public:
    using Callback = std::function<void(EventCustom*)>;

    static RefPtr<EventListenerCustom> create(const std::string& eventName, Callback callback);
    bool checkAvailable() const override { return static_cast<bool>(_callback); }
    RefPtr<EventListener> clone() const override;
    void invoke(EventCustom* event) const { _callback(event); }

  private:
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    Callback _callback;
};

}  // namespace engine

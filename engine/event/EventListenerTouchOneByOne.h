#pragma once

#include <functional>
#include <vector>

#include "engine/event/Event.h"
#include "engine/event/EventListener.h"

namespace engine {

class Touch;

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

}  // namespace engine

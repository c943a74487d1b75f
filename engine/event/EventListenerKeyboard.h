/*
 * Holds separate callbacks for key down and key up, which the dispatcher picks from by the event's
 * pressed flag.
 */
#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/event/KeyCode.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
  public:
    using Callback = std::function<void(KeyCode, Event*)>;

    static RefPtr<EventListenerKeyboard> create();
    // One callback is enough to register; the dispatcher skips whichever is empty.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    RefPtr<EventListener> clone() const override;

    Callback onKeyPressed;
    Callback onKeyReleased;

  private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine

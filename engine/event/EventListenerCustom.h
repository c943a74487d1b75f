/*
 * Pairs an event name with one callback. Both are set in create and the callback is not
 * replaceable afterwards.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/event/EventCustom.h"
#include "engine/event/EventListener.h"

namespace engine {

class EventListenerCustom : public EventListener {
  public:
    using Callback = std::function<void(EventCustom*)>;

    static RefPtr<EventListenerCustom> create(const std::string& eventName, Callback callback);
    bool checkAvailable() const override { return static_cast<bool>(_callback); }
    RefPtr<EventListener> clone() const override;
    // Calling an empty std::function throws; checkAvailable keeps listeners without a callback
    // from being registered and so from reaching this call.
    void invoke(EventCustom* event) const { _callback(event); }

  private:
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    Callback _callback;
};

}  // namespace engine

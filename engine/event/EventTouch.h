/*
 * A touch event holding just its phase, BEGAN until set; the Touch itself is passed to callbacks
 * separately.
 */
#pragma once

#include "engine/event/Event.h"

namespace engine {

class EventTouch : public Event {
  public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode code) { _code = code; }

  private:
    EventCode _code = EventCode::BEGAN;
};

}  // namespace engine

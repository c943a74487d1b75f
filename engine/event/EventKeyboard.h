/*
 * Carries one key code and whether it went down or up; the dispatcher uses the flag to choose
 * between onKeyPressed and onKeyReleased.
 */
#pragma once

#include "engine/event/Event.h"
#include "engine/event/KeyCode.h"

namespace engine {

class EventKeyboard : public Event {
  public:
    EventKeyboard(KeyCode code, bool pressed)
        : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

  private:
    KeyCode _code;
    bool _pressed;
};

}  // namespace engine

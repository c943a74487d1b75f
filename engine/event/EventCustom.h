#pragma once

#include <string>

#include "engine/event/Event.h"

namespace engine {

// A named event with an untyped payload that the sender keeps alive during dispatch.
class EventCustom : public Event {
  public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), _name(std::move(name)) {}
    const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

  private:
    std::string _name;
    void* _userData = nullptr;
};

}  // namespace engine

#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger (or the mouse), in design units with the origin at the bottom-left.
class Touch : public Ref {
  public:
    Touch() = default;
    void setTouchInfo(int id, const Vec2& location);
    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

  private:
    int _id = 0;
    bool _started = false;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace engine

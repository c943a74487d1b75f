/*
 * Tracks a touch's positions across updates.
 */
#include "engine/event/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    // The first call has no earlier position, so previous equals location and the delta is zero.
    _previous = _started ? _location : location;
    _location = location;
    if (!_started) {
        _start = location;
        _started = true;
    }
}

}  // namespace engine

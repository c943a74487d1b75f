#pragma once

#include "engine/base/Types.h"

namespace engine {

// The far end and the two control points of a cubic Bézier path; its start is wherever the
// target is when the move begins.
struct BezierCurve {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;

    // The point at t in [0, 1] of the curve from `start`; exact at both ends.
    Vec2 pointAt(const Vec2& start, float t) const {
        const float u = 1.f - t;
        return start * (u * u * u) + controlPoint1 * (3.f * u * u * t) +
               controlPoint2 * (3.f * u * t * t) + endPosition * (t * t * t);
    }
};

}  // namespace engine

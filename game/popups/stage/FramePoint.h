#pragma once

#include "engine/base/Types.h"
#include "ui/BasePopup.h"

// The stage popups are drawn on the 960 x 640 frame and measured from its top-left corner,
// y downward; the content node counts from the frame's centre, y upward.
struct FramePoint {
    static engine::Vec2 fromTopLeft(float x, float y) {
        return {x - BasePopup::FRAME_WIDTH / 2.f, BasePopup::FRAME_HEIGHT / 2.f - y};
    }
};

/*
 * Fits a design area of fixed size into a frame of any size. Both setters end in update(), which
 * derives the scales and the viewport; the visible-area getters and the point conversions read
 * those results.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(const Size& pixels) {
    _frameSize = pixels;
    update();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Rejected sizes leave the old fit in place; update() divides by these values.
    if (width <= 0.f || height <= 0.f) {
        return;
    }
    _designSize = {width, height};
    _policy = policy;
    update();
}

void View::update() {
    if (_frameSize.width <= 0.f || _frameSize.height <= 0.f) {
        // A minimised or not yet sized window: keep the last usable fit.
        return;
    }
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    // For a 1280x640 frame and a 960x640 design the ratios are 1.333 and 1. SHOW_ALL takes 1 and
    // leaves 160 pixels of border on either side; NO_BORDER takes 1.333, making the viewport
    // taller than the frame with a negative y origin.
    switch (_policy) {
        case ResolutionPolicy::SHOW_ALL:
            sx = sy = std::min(sx, sy);
            break;
        case ResolutionPolicy::NO_BORDER:
            sx = sy = std::max(sx, sy);
            break;
        case ResolutionPolicy::EXACT_FIT:
            break;
    }
    _scaleX = sx;
    _scaleY = sy;
    float w = _designSize.width * sx;
    float h = _designSize.height * sy;
    _viewport = {(_frameSize.width - w) * 0.5f, (_frameSize.height - h) * 0.5f, w, h};
}

Size View::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return {_frameSize.width / _scaleX, _frameSize.height / _scaleY};
    }
    return _designSize;
}

Vec2 View::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        // In that NO_BORDER case 960x480 units show, so the origin is (0, 80).
        Size visible = getVisibleSize();
        return {(_designSize.width - visible.width) * 0.5f,
                (_designSize.height - visible.height) * 0.5f};
    }
    return Vec2::ZERO;
}

Vec2 View::convertToDesign(const Vec2& windowPixels) const {
    // Flips y before removing the viewport offset, which counts from the bottom. Points on a
    // border give coordinates outside the design area.
    float yUp = _frameSize.height - windowPixels.y;
    return {(windowPixels.x - _viewport.origin.x) / _scaleX, (yUp - _viewport.origin.y) / _scaleY};
}

Vec2 View::convertToWindow(const Vec2& designPoint) const {
    float x = designPoint.x * _scaleX + _viewport.origin.x;
    float yUp = designPoint.y * _scaleY + _viewport.origin.y;
    return {x, _frameSize.height - yUp};
}

}  // namespace engine

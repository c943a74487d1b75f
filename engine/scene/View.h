#pragma once

#include "engine/base/Types.h"

namespace engine {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    // The whole design area is visible, scaled uniformly; the rest of the frame is border.
    SHOW_ALL,
    // The design area fills the frame exactly, stretched.
    EXACT_FIT,
    // The design area covers the frame, scaled uniformly; overflow is cropped.
    NO_BORDER,
};

// The frame (window) in pixels and the design resolution the game lays itself out in.
class View {
  public:
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The part of the design space that shows in the frame.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Where the design area lies in the frame, in pixels from the bottom-left.
    const Rect& getViewportRect() const { return _viewport; }

    // A point in window pixels (origin top-left, y down) to design units (origin
    // bottom-left, y up).
    Vec2 convertToDesign(const Vec2& windowPixels) const;
    Vec2 convertToWindow(const Vec2& designPoint) const;

  private:
    void update();

    Size _frameSize{960.f, 640.f};
    Size _designSize{960.f, 640.f};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    Rect _viewport{0.f, 0.f, 960.f, 640.f};
};

}  // namespace engine

/*
 * Converts world rectangles to whole pixels and intersects pixel boxes, keeping x0 <= x1 and y0 <=
 * y1.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderTarget::PixelBox RenderTarget::PixelBox::within(const PixelBox& outer) const {
    PixelBox b{std::max(x0, outer.x0), std::max(y0, outer.y0), std::min(x1, outer.x1),
               std::min(y1, outer.y1)};
    // Boxes that do not meet become empty: 0..4 within 6..9 gives 6..6.
    b.x1 = std::max(b.x0, b.x1);
    b.y1 = std::max(b.y0, b.y1);
    return b;
}

RenderTarget::PixelBox RenderTarget::pixelsOf(const Rect& r) const {
    // An empty world counts as 1 to avoid dividing by zero.
    float ww = world.size.width > 0.f ? world.size.width : 1.f;
    float wh = world.size.height > 0.f ? world.size.height : 1.f;
    float sx = viewport.size.width / ww, sy = viewport.size.height / wh;
    auto px = [&](float x) { return viewport.origin.x + (x - world.origin.x) * sx; };
    auto py = [&](float y) { return viewport.origin.y + (y - world.origin.y) * sy; };
    PixelBox box;
    // Edges are rounded, not sizes, so rectangles sharing an edge leave no gap. At scale 2, 10.3
    // becomes 21.
    box.x0 = std::clamp(static_cast<int>(std::lround(px(r.origin.x))), 0, width);
    box.x1 = std::clamp(static_cast<int>(std::lround(px(r.origin.x + r.size.width))), 0, width);
    box.y0 = std::clamp(static_cast<int>(std::lround(py(r.origin.y))), 0, height);
    box.y1 = std::clamp(static_cast<int>(std::lround(py(r.origin.y + r.size.height))), 0, height);
    box.x1 = std::max(box.x0, box.x1);
    box.y1 = std::max(box.y0, box.y1);
    return box;
}

}  // namespace engine

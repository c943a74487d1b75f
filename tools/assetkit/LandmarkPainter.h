#pragma once

#include <cairo.h>

#include "assetkit/CityCatalog.h"

namespace assetkit {

// Draws a landmark standing on the bottom edge of the box (x, y, w, h).
class LandmarkPainter {
  public:
    static void draw(cairo_t* cr, LandmarkKind kind, double x, double y, double w, double h,
                     const Colour& colour, double outlineWidth);
};

}  // namespace assetkit

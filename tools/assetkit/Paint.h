#pragma once

#include <cairo.h>

#include <functional>

#include "assetkit/Colour.h"
#include "assetkit/Image.h"

namespace assetkit {

// Shared drawing helpers: paths, gradients, soft shadows and bevelled panels.
class Paint {
  public:
    using Shape = std::function<void(cairo_t*)>;

    static void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
    static void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
                     double rotation = -90.0);
    static void heart(cairo_t* cr, double cx, double cy, double size);
    static void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    static void polygon(cairo_t* cr, const double* xy, int count);
    // Fills the current path and strokes its outline on top.
    static void fillStroke(cairo_t* cr, const Colour& fill, const Colour& stroke, double width);
    // The same with the common dark outline, for a path and for a rectangle.
    static void outlined(cairo_t* cr, const Colour& fill, double width);
    static void outlinedRect(cairo_t* cr, double x, double y, double w, double h,
                             const Colour& fill, double width);
    static void vgrad(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
    static void radial(cairo_t* cr, double cx, double cy, double r, const Colour& inner,
                       const Colour& outer);
    // Draws a blurred dark copy of the shape under what follows.
    static void shadow(Image& img, const Shape& shape, double blur, double dx, double dy,
                       double alpha, const Colour& colour = pal::black);
    // A bevelled rounded panel whose look varies only vertically between its corners, so it
    // stretches cleanly as a nine-slice picture.
    static void panel(cairo_t* cr, double x, double y, double w, double h, double r,
                      const Colour& fill, const Colour& border, double borderWidth, bool gloss,
                      double lip);
    // A soft white highlight over the upper part of a rounded shape.
    static void gloss(cairo_t* cr, double x, double y, double w, double h, double r,
                      double strength);
};

}  // namespace assetkit

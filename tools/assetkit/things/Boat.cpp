/*
 * Paints a boat as a hull, a mast and a sail; the detail only turns the sail from white to red.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBoat(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_move_to(cr, x, y + h * 0.6);
    cairo_line_to(cr, x + w, y + h * 0.6);
    cairo_line_to(cr, x + w * 0.82, y + h);
    cairo_line_to(cr, x + w * 0.15, y + h);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    cairo_rectangle(cr, x + w * 0.48, y, 3, h * 0.6);
    Paint::outlined(cr, pal::brown, kOutline);
    // The mast is always 3 wide, so below a width of 75 the sail's edge falls on it; painting the
    // sail last hides the overlap.
    const double sail[] = {x + w * 0.52, y + 2,        x + w * 0.9,
                           y + h * 0.52, x + w * 0.52, y + h * 0.52};
    Paint::polygon(cr, sail, 3);
    Paint::outlined(cr, detail ? pal::red : pal::white, kOutline);
}

}  // namespace assetkit::things

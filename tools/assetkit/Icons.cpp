/*
 * Draws an icon by moving and scaling the Cairo context to a unit square, then running the painter
 * that icons::painter returns for it.
 */
#include "assetkit/Icons.h"

#include "assetkit/icons/IconArt.h"

namespace assetkit {

void Icons::draw(cairo_t* cr, Icon icon, double cx, double cy, double s, const Colour& tint) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, icons::kW);
    icons::painter(icon)(cr, icon, tint);
    cairo_restore(cr);
}

}  // namespace assetkit

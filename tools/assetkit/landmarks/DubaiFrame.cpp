#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Two tall towers joined at the top by a bridge: a giant golden picture frame.
void paintDubaiFrame(cairo_t* cr, const Colour& c, double lw) {
    Colour gold = c.mix(pal::gold, 0.6);
    cairo_rectangle(cr, -0.36, 0.02, 0.72, 0.98);
    cairo_rectangle(cr, 0.2, 0.14, -0.4, 0.86);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint::outlined(cr, gold, lw);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 8; ++i) {
        for (double x : {-0.32, 0.24}) {
            cairo_rectangle(cr, x, 0.2 + i * 0.1, 0.08, 0.03);
        }
    }
    gold.darker(0.35).set(cr);
    cairo_fill(cr);
    Paint::outlinedRect(cr, -0.2, 0.02, 0.4, 0.12, pal::sky.lighter(0.2), lw);
}

}  // namespace assetkit::landmarks

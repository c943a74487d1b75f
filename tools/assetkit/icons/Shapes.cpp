/*
 * Draws two building blocks for icons: a cut gem that scales by s about (cx, cy), and a piece of
 * sans text set through FontBook.
 */
#include <cmath>

#include "assetkit/FontBook.h"
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void gem(cairo_t* cr, double cx, double cy, double s, const Colour& c) {
    const double pts[] = {cx - 0.45 * s, cy - 0.12 * s, cx - 0.25 * s, cy - 0.4 * s, cx + 0.25 * s,
                          cy - 0.4 * s,  cx + 0.45 * s, cy - 0.12 * s, cx,           cy + 0.45 * s};
    Paint::polygon(cr, pts, 5);
    Paint::fillStroke(cr, c, kLine, kW);
    // The crown reuses the four upper corners of the body, so both lists must change together.
    const double top[] = {cx - 0.45 * s, cy - 0.12 * s, cx + 0.45 * s, cy - 0.12 * s,
                          cx + 0.25 * s, cy - 0.4 * s,  cx - 0.25 * s, cy - 0.4 * s};
    Paint::polygon(cr, top, 4);
    c.lighter(0.45).set(cr);
    cairo_fill(cr);
    const double facet[] = {cx - 0.2 * s, cy - 0.12 * s, cx + 0.2 * s, cy - 0.12 * s,
                            cx,           cy + 0.45 * s};
    Paint::polygon(cr, facet, 3);
    c.lighter(0.2).set(cr);
    cairo_fill(cr);
    // The crown and facet fills cover the inner half of the first outline, so the same five
    // corners are traced again and only stroked.
    const double all[] = {cx - 0.45 * s, cy - 0.12 * s, cx - 0.25 * s, cy - 0.4 * s, cx + 0.25 * s,
                          cy - 0.4 * s,  cx + 0.45 * s, cy - 0.12 * s, cx,           cy + 0.45 * s};
    Paint::polygon(cr, all, 5);
    kLine.set(cr);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    Paint::star(cr, cx - 0.22 * s, cy - 0.22 * s, 0.1 * s, 0.03 * s, 4);
    pal::white.set(cr);
    cairo_fill(cr);
}

// The position is fixed at (0, 0.02), so text wanted elsewhere needs the cairo transform moved
// first.
void letter(cairo_t* cr, const char* text, double size, const Colour& fill) {
    TextStyle st;
    st.face = Face::Sans;
    st.size = size;
    st.fill = fill;
    FontBook::get().draw(cr, text, 0, 0.02, st);
}

}  // namespace assetkit::icons

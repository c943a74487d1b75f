/*
 * Draws one scene object as it looks on either of the two pictures, and answers questions about
 * its kind from the same art table. Drawing first settles whether the object shows at all, then
 * its colour and detail, then the transform, and last hands over to the paint function of its
 * kind.
 */
#include "assetkit/ThingPainter.h"

#include <algorithm>

#include "assetkit/things/ThingArt.h"

namespace assetkit {

const char* ThingPainter::name(Thing t) {
    return things::art(t).name;
}

bool ThingPainter::supports(Thing t, Change c) {
    return c == Change::None || (things::art(t).changes & things::bit(c)) != 0;
}

bool ThingPainter::inSky(Thing t) {
    return things::art(t).sky;
}

void ThingPainter::reach(const SceneObject& o, double& x0, double& y0, double& x1, double& y1) {
    x0 = o.x;
    y0 = o.y;
    x1 = o.x + o.w;
    y1 = o.y + o.h;
    if (o.change == Change::Move) {
        x0 = std::min(x0, o.x + o.dx);
        x1 = std::max(x1, o.x + o.w + o.dx);
    } else if (o.change == Change::Resize && o.scale > 1) {
        // Growth is about the foot, as in draw: a 40 by 60 box at scale 1.5 gains 10 on each side
        // and 30 on top, while the bottom stays.
        double grow = o.w * (o.scale - 1) / 2;
        x0 -= grow;
        x1 += grow;
        y0 -= o.h * (o.scale - 1);
    }
}

void ThingPainter::draw(cairo_t* cr, const SceneObject& o, bool changed) {
    bool on = changed;
    if (o.change == Change::Remove && on) {
        return;
    }
    if (o.change == Change::Add && !on) {
        return;
    }
    Colour c = (o.change == Change::Recolour && on) ? o.b : o.a;
    // LoseDetail shows the detail on the unchanged picture, so that it can be missing on the
    // changed one.
    bool detail = (o.change == Change::Detail && on) || (o.change == Change::LoseDetail && !on);
    cairo_save(cr);
    if (on) {
        double foot = o.x + o.w / 2, ground = o.y + o.h;
        switch (o.change) {
            case Change::Flip:
                cairo_translate(cr, foot, 0);
                cairo_scale(cr, -1, 1);
                cairo_translate(cr, -foot, 0);
                break;
            case Change::Resize:
                cairo_translate(cr, foot, ground);
                cairo_scale(cr, o.scale, o.scale);
                cairo_translate(cr, -foot, -ground);
                break;
            case Change::Move:
                cairo_translate(cr, o.dx, 0);
                break;
            default:
                break;
        }
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, things::kOutline);
    if (o.change == Change::Pattern && on) {
        // The object is const, so the next style number goes into a copy.
        SceneObject other = o;
        other.style = o.style + 1;
        things::art(o.thing).paint(cr, other, c, detail);
    } else {
        things::art(o.thing).paint(cr, o, c, detail);
    }
    cairo_restore(cr);
}

}  // namespace assetkit

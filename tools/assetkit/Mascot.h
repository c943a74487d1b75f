#pragma once

#include <cairo.h>

#include "assetkit/Colour.h"

namespace assetkit {

enum class MascotFace { Normal, Happy, Tears, Surprised, Find, Completed, Failed, Default, Star };

// Glim, the game's little round guide, drawn centred on (cx, cy) with the body radius r.
class Mascot {
  public:
    static void draw(cairo_t* cr, double cx, double cy, double r, MascotFace face,
                     const Colour& body = pal::yellow);
    // The soft ellipse under the character.
    static void shadow(cairo_t* cr, double cx, double cy, double rx, double ry);

  private:
    static void eyes(cairo_t* cr, MascotFace face);
    static void mouth(cairo_t* cr, MascotFace face);
    static void props(cairo_t* cr, MascotFace face, bool front);
};

}  // namespace assetkit

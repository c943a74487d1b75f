#pragma once

#include <cairo.h>

#include <string>

#include "assetkit/Colour.h"

namespace assetkit {

// The typefaces the generator draws with, loaded from Debian's font files.
enum class Face { Display, Rounded, Sans, Cjk };

struct TextStyle {
    Face face = Face::Display;
    double size = 24;
    Colour fill = pal::white;
    Colour outline = pal::outline;
    double outlineWidth = 0;
    double halign = 0.5;  // 0 left, 0.5 centre, 1 right of x
    double maxWidth = 0;  // shrink to fit when above 0
};

class FontBook {
  public:
    // The process-wide set, loaded on first use; throws when a font file is missing.
    static FontBook& get();

    // Where each face comes from, for copying the game's font files.
    static std::string path(Face face);

    // Draws text centred vertically on y.
    void draw(cairo_t* cr, const std::string& text, double x, double y,
              const TextStyle& style) const;
    double width(cairo_t* cr, const std::string& text, Face face, double size) const;

  private:
    FontBook();
    cairo_font_face_t* faces_[4] = {};
};

}  // namespace assetkit

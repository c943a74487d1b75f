#pragma once

#include <string>
#include <vector>

#include "assetkit/Colour.h"
#include "assetkit/FontBook.h"
#include "assetkit/Icons.h"
#include "assetkit/Image.h"
#include "assetkit/Mascot.h"

namespace assetkit {

// Whole-picture painters shared by the interface tables.
class UiKit {
  public:
    // A glossy bevelled button filling the picture (a little margin for its shadow).
    static void button(Image& img, const Colour& fill, double radius = 16);
    // A round button with an icon.
    static void roundButton(Image& img, const Colour& fill, Icon icon,
                            const Colour& tint = pal::white);
    // A popup frame: wooden border, cream inside; stretches as a nine-slice picture.
    static void frame(Image& img, const Colour& wood, const Colour& inner, double radius,
                      double border);
    // A flat inset plate with a soft inner edge.
    static void plate(Image& img, const Colour& fill, const Colour& edge, double radius,
                      double edgeWidth = 3);
    // An icon centred in the picture, filling the given share of the shorter side.
    static void icon(Image& img, Icon icon, const Colour& tint = pal::white, double share = 0.9);
    // A ribbon banner with optional text.
    static void ribbon(Image& img, const Colour& fill, const std::string& text,
                       double textSize = 0);
    // A round rubber stamp with a word, or with a symbol that reads in every language.
    static void stamp(Image& img, const Colour& ink, const std::string& word, double size);
    static void stamp(Image& img, const Colour& ink, Icon symbol);
    // A ribbon banner carrying symbols instead of words (the texts come from the text tables).
    static void emblem(Image& img, const std::vector<Icon>& symbols, const Colour& fill,
                       const Colour& symbolTint);
    // Big outlined banner lettering with a soft shadow.
    static void banner(Image& img, const std::string& word, const Colour& fill,
                       const Colour& outline);
    static void disc(Image& img, const Colour& fill, const Colour& ring, double ringWidth);
    static void glow(Image& img, const Colour& colour, double strength = 0.9);
    static void mascot(Image& img, MascotFace face, const Colour& body = pal::yellow,
                       bool shadow = false);
    static void text(Image& img, const std::string& text, double x, double y, double size,
                     const Colour& fill, const Colour& outline, double outlineWidth,
                     Face face = Face::Display, double maxWidth = 0);
    // A rounded rectangle outline tinted with a soft drop shadow.
    static void softPanel(Image& img, double x, double y, double w, double h, double r,
                          const Colour& fill, const Colour& border, double bw);
};

}  // namespace assetkit

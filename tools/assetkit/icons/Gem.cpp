/*
 * Hands the shared gem shape a fixed colour, ignoring the tint.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintGem(cairo_t* cr, Icon, const Colour&) {
    gem(cr, 0, 0.02, 1, pal::teal.mix(pal::sky, 0.4));
}

}  // namespace assetkit::icons

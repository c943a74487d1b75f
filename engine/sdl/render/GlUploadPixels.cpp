/*
 * Describes a rectangle of an image for a texture upload, either in place within the image's own
 * pixels or as a packed copy that outlives them.
 */
#include "engine/sdl/render/GlUploadPixels.h"

#include <algorithm>

namespace engine {

GlUploadPixels::GlUploadPixels(const Image& image, int x0, int y0, int x1, int y1, bool later) {
    const std::uint8_t* pixels = image.getData();
    int width = image.getWidth();
    if (!later) {
        data = pixels;
        rowLength = width;
        skipX = x0;
        skipY = y0;
        return;
    }
    auto row = static_cast<std::size_t>(x1 - x0) * 4;
    copy.resize(row * static_cast<std::size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* from =
            pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x0)) *
                         4;
        // Rows end up touching, so the copy's row length is the rectangle's width: x0 = 2, x1 = 5
        // gives 12 bytes a row.
        std::copy(from, from + row, copy.data() + static_cast<std::size_t>(y - y0) * row);
    }
    data = copy.data();
    rowLength = x1 - x0;
}

}  // namespace engine

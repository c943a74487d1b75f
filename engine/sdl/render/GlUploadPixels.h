#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Pixels on their way to a texture: pointing into the picture when the upload runs at once,
// or a copy of just the part that goes up when it runs later (the picture may change or go
// before then).
struct GlUploadPixels {
    std::vector<std::uint8_t> copy;
    const std::uint8_t* data = nullptr;
    int rowLength = 0;
    int skipX = 0;
    int skipY = 0;

    // The box x0..x1, y0..y1 of the picture; copied when the upload runs `later`.
    GlUploadPixels(const Image& image, int x0, int y0, int x1, int y1, bool later);
};

}  // namespace engine

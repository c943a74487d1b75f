#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG and JPEG in memory. The size is read from the file's header and checked against the
// caps before a single pixel is decoded, so a small file that claims a huge picture costs
// nothing. Pure functions of their input: safe on any thread.
class ImageCodec {
  public:
    enum class Format { Unknown, Png, Jpeg };

    struct Header {
        Format format = Format::Unknown;
        int width = 0;
        int height = 0;
    };

    struct Limits {
        int maxSide = 8192;
        std::size_t maxPixels = std::size_t{8192} * 4096;
    };

    struct Decoded {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // straight alpha, top row first
    };

    // The format and size the file claims; Format::Unknown when it is neither PNG nor JPEG
    // or its header is broken.
    static Header readHeader(const void* data, std::size_t size);
    static bool withinLimits(const Header& header, const Limits& limits);
    // False (and `out` untouched) when the header is over the limits or the data is broken.
    static bool decode(const void* data, std::size_t size, const Limits& limits, Decoded& out);
    // Straight-alpha RGBA rows to a PNG file.
    static bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba);

    // The caps every decode of a file or memory picture uses unless told otherwise; the GPU
    // layer lowers the side to what its textures can hold.
    static Limits getDefaultLimits();
    static void setMaxTextureSide(int side);
};

}  // namespace engine

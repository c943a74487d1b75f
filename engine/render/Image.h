#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/ImageCodec.h"

namespace engine {

// Decoded pixels in memory: RGBA, 8 bits a channel, premultiplied alpha, row 0 at the top.
// Textures keep theirs so the pixel probe can look at them with no GPU.
class Image : public Ref {
  public:
    // PNG or JPEG. Null when the file is missing or broken, or when its header claims a
    // picture over the decode caps (checked before anything is decoded). Any thread.
    static RefPtr<Image> createFromFile(const std::string& path);
    static RefPtr<Image> createFromMemory(const void* data, std::size_t size);
    static RefPtr<Image> createFromMemory(const void* data, std::size_t size,
                                          const ImageCodec::Limits& limits);
    // A fully transparent picture; null for a size of zero or one that is too large.
    static RefPtr<Image> create(int width, int height);
    // Takes straight (not premultiplied) RGBA rows, top row first.
    static RefPtr<Image> createFromStraightRgba(int width, int height, const std::uint8_t* rgba);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    std::uint8_t* getData() { return _pixels.data(); }
    const std::uint8_t* getData() const { return _pixels.data(); }
    std::size_t getDataSize() const { return _pixels.size(); }

    // Premultiplied colour of one pixel; transparent outside the picture.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& premultiplied);
    void fill(const Color4B& premultiplied);
    // Turns the rows upside down (GPU read-backs arrive bottom row first).
    void flipVertically();

    // Writes a PNG with straight alpha.
    bool saveToPng(const std::string& path) const;

    Image() = default;

  private:
    // Takes the decoder's pixels as they are, rather than a copy of them.
    static RefPtr<Image> adopt(ImageCodec::Decoded& decoded);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace engine

/*
 * Builds and edits RGBA pixel buffers whose colours are stored premultiplied. A file is read whole
 * and passed to createFromMemory(), which has ImageCodec decode it and adopt() take over the
 * result. Straight-alpha input is premultiplied on the way in, while setPixel() and fill() store
 * what they are given. saveToPng() undoes the premultiplication on a copy. The factories report
 * failure by returning null.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/render/ImageCodec.h"

namespace engine {

namespace {

// Bounds a buffer to 16384 x 16384 x 4 bytes, which is 1 GiB.
constexpr int kMaxSide = 16384;
// No picture the game ships or downloads comes near this; a bigger file is refused unread.
constexpr std::streamoff kMaxFileBytes = 64 << 20;

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Opaque pixels
// would not change, so they are skipped; alpha 0 turns the colour to 0.
void premultiplyInPlace(std::uint8_t* p, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        unsigned a = p[3];
        if (a == 255) {
            continue;
        }
        p[0] = static_cast<std::uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<std::uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<std::uint8_t>((p[2] * a + 127) / 255);
    }
}

}  // namespace

RefPtr<Image> Image::adopt(ImageCodec::Decoded& decoded) {
    // Negative sides are clamped to 0 first, since a cast to size_t would turn them into huge
    // numbers. The size check below then guarantees four bytes for every pixel, which the
    // premultiply loop and getPixel() rely on.
    const std::size_t pixels = static_cast<std::size_t>(std::max(0, decoded.width)) *
                               static_cast<std::size_t>(std::max(0, decoded.height));
    if (decoded.width <= 0 || decoded.height <= 0 || decoded.width > kMaxSide ||
        decoded.height > kMaxSide || decoded.rgba.size() != pixels * 4) {
        return nullptr;
    }
    auto image = makeRef<Image>();
    image->_width = decoded.width;
    image->_height = decoded.height;
    // The buffer is moved out, so the caller must not use decoded.rgba after a success.
    image->_pixels = std::move(decoded.rgba);
    premultiplyInPlace(image->getData(), pixels);
    return image;
}

RefPtr<Image> Image::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    auto image = makeRef<Image>();
    image->_width = width;
    image->_height = height;
    image->_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          0);
    return image;
}

RefPtr<Image> Image::createFromFile(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    // Opening at the end makes tellg() return the file size; a failed tellg() gives -1 and is
    // caught by the check below. The seek back to 0 is needed before reading.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return nullptr;
    }
    std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxFileBytes) {
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return nullptr;
    }
    return createFromMemory(bytes.data(), bytes.size());
}

RefPtr<Image> Image::createFromMemory(const void* data, std::size_t size) {
    return createFromMemory(data, size, ImageCodec::getDefaultLimits());
}

RefPtr<Image> Image::createFromMemory(const void* data, std::size_t size,
                                      const ImageCodec::Limits& limits) {
    // The size cap is repeated here because callers can pass memory without going through
    // createFromFile().
    if (!data || size == 0 || size > static_cast<std::size_t>(kMaxFileBytes)) {
        return nullptr;
    }
    ImageCodec::Decoded decoded;
    if (!ImageCodec::decode(data, size, limits, decoded)) {
        return nullptr;
    }
    return adopt(decoded);
}

RefPtr<Image> Image::createFromStraightRgba(int width, int height, const std::uint8_t* rgba) {
    RefPtr<Image> image = create(width, height);
    // A null rgba leaves the picture transparent rather than failing. Otherwise it must hold width
    // * height * 4 bytes.
    if (image && rgba) {
        std::memcpy(image->getData(), rgba, image->getDataSize());
        premultiplyInPlace(image->getData(),
                           static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    return image;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* p =
        _pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                          static_cast<std::size_t>(x)) *
                             4;
    return {p[0], p[1], p[2], p[3]};
}

// Positions outside the picture are ignored. The colour must already be premultiplied, as nothing
// converts it here.
void Image::setPixel(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    std::uint8_t* p =
        _pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                          static_cast<std::size_t>(x)) *
                             4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(const Color4B& c) {
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = c.r;
        _pixels[i + 1] = c.g;
        _pixels[i + 2] = c.b;
        _pixels[i + 3] = c.a;
    }
}

void Image::flipVertically() {
    std::size_t row = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends through one spare row. With a height of 5, rows 0 and 4 and rows 1
    // and 3 change places, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::uint8_t* a = _pixels.data() + row * static_cast<std::size_t>(y);
        std::uint8_t* b = _pixels.data() + row * static_cast<std::size_t>(_height - 1 - y);
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool Image::saveToPng(const std::string& path) const {
    if (_pixels.empty()) {
        return false;
    }
    // Works on a copy, so the picture itself stays premultiplied.
    std::vector<std::uint8_t> straight(_pixels);
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        unsigned a = straight[i + 3];
        // Alpha 0 would divide by zero, and alpha 255 needs no change.
        if (a != 0 && a != 255) {
            for (int k = 0; k < 3; ++k) {
                // Adding a / 2 rounds the quotient: 100 at alpha 128 gives 25564 / 128 = 199, so a
                // stored 200 may come back one lower. The cap matters when a channel exceeds its
                // alpha, which setPixel() and fill() allow: 200 at alpha 100 would give 510.
                straight[i + k] =
                    static_cast<std::uint8_t>(std::min(255u, (straight[i + k] * 255u + a / 2) / a));
            }
        }
    }
    return ImageCodec::writePng(path, _width, _height, straight.data());
}

}  // namespace engine

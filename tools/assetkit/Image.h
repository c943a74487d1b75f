#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetkit {

// A premultiplied ARGB picture with its own cairo context.
class Image {
  public:
    Image(int width, int height);
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Reads a PNG; the result has zero size when the file cannot be read.
    static Image loadPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    uint32_t* row(int y);
    const uint32_t* row(int y) const;
    uint32_t pixel(int x, int y) const { return row(y)[x]; }

    void flush();
    void savePng(const std::string& path);
    void saveJpeg(const std::string& path, int quality);
    std::vector<unsigned char> encodeJpeg(int quality);
    // RGB bytes, three a pixel; the size comes back in w and h.
    static std::vector<unsigned char> decodeJpeg(const std::vector<unsigned char>& bytes, int& w,
                                                 int& h);
    static void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
    // Copies a rectangle into a new picture.
    Image crop(int x, int y, int w, int h);
    // Blurs the whole picture in place with three box passes (close to a Gaussian).
    void blur(int radius);

  private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace assetkit

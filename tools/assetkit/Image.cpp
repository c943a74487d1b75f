/*
 * Owns a 32-bit ARGB Cairo surface with its drawing context, and moves pixels between it, PNG
 * files and JPEG bytes. Drawing goes through the context, while JPEG encoding and blurring read
 * the pixel rows directly and so flush the surface first; the blur also marks it dirty after
 * writing rows back. Pixels hold premultiplied colour with alpha in the top byte. A PNG that fails
 * to load gives a 0 by 0 image, whereas a failed write throws.
 */
#include "assetkit/Image.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace assetkit {

Image::Image(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
}

// An image that was moved from can hold null handles, hence the checks.
Image::~Image() {
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
    }
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

Image::Image(Image&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    other.surface_ = nullptr;
    other.cr_ = nullptr;
    other.width_ = other.height_ = 0;
}

// Swapping hands this image's old surface and context to the other object, whose destructor then
// releases them.
Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        std::swap(width_, other.width_);
        std::swap(height_, other.height_);
        std::swap(surface_, other.surface_);
        std::swap(cr_, other.cr_);
    }
    return *this;
}

Image Image::loadPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure Cairo returns an error surface, not null, so the status has to be tested and the
    // surface still destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Image(0, 0);
    }
    Image img(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_set_source_surface(img.cr(), s, 0, 0);
    // SOURCE copies pixels with their alpha instead of blending, and painting converts the PNG's
    // own format to ARGB32. OVER, Cairo's default, is put back for later drawing.
    cairo_set_operator(img.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(img.cr());
    cairo_set_operator(img.cr(), CAIRO_OPERATOR_OVER);
    cairo_surface_destroy(s);
    img.flush();
    return img;
}

// The stride counts bytes, so the offset is applied before the cast to pixels. Flush before
// reading through this pointer and mark the surface dirty after writing.
uint32_t* Image::row(int y) {
    auto* base = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) *
                                                  cairo_image_surface_get_stride(surface_));
}

const uint32_t* Image::row(int y) const {
    auto* base = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) *
                                                        cairo_image_surface_get_stride(surface_));
}

void Image::flush() {
    cairo_surface_flush(surface_);
}

void Image::savePng(const std::string& path) {
    flush();
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<unsigned char> Image::encodeJpeg(int quality) {
    flush();
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // Given a null buffer and zero size, libjpeg allocates the output and enlarges it as needed;
    // it must be released with free() once copied.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width_);
    cinfo.image_height = static_cast<JDIMENSION>(height_);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before, and they would
    // overwrite quality and coding options, so those follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> line(static_cast<size_t>(width_) * 3);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* src = row(y);
        for (int x = 0; x < width_; ++x) {
            // Pictures are opaque; anything left transparent shows as white.
            uint32_t p = src[x];
            unsigned a = p >> 24;
            // Adding 255 - alpha lays premultiplied colour over white: red at alpha 128 is stored
            // as 128, 0, 0 and becomes 255, 127, 127. The sum fits a byte because no premultiplied
            // channel exceeds alpha.
            unsigned inv = 255 - a;
            line[x * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 0xFF) + inv);
            line[x * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xFF) + inv);
            line[x * 3 + 2] = static_cast<unsigned char>((p & 0xFF) + inv);
        }
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Returns packed RGB, three bytes per pixel without row padding, and reports the size through w
// and h.
std::vector<unsigned char> Image::decodeJpeg(const std::vector<unsigned char>& bytes, int& w,
                                             int& h) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header sets a default output format, so RGB is chosen after it and before
    // decompression starts.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    w = static_cast<int>(cinfo.output_width);
    h = static_cast<int>(cinfo.output_height);
    std::vector<unsigned char> out(static_cast<size_t>(w) * h * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        unsigned char* r = out.data() + static_cast<size_t>(cinfo.output_scanline) * w * 3;
        // This call advances output_scanline, which moves the row pointer on and ends the loop.
        jpeg_read_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return out;
}

void Image::saveJpeg(const std::string& path, int quality) {
    writeBytes(path, encodeJpeg(quality));
}

void Image::writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        throw std::runtime_error("cannot write " + path);
    }
    size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing before the count is checked keeps a short write from leaving the file open when it
    // throws.
    std::fclose(f);
    if (n != bytes.size()) {
        throw std::runtime_error("cannot write " + path);
    }
}

Image Image::crop(int x, int y, int w, int h) {
    Image out(w, h);
    // The negative offset brings source pixel (x, y) to the new origin. Parts of the rectangle
    // outside the source come out transparent.
    cairo_set_source_surface(out.cr(), surface_, -x, -y);
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(out.cr());
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_OVER);
    out.flush();
    return out;
}

namespace {

// One horizontal box pass over every channel of premultiplied pixels.
void boxPass(std::vector<uint32_t>& src, std::vector<uint32_t>& dst, int w, int h, int r,
             bool horizontal) {
    int len = horizontal ? w : h;
    int lines = horizontal ? h : w;
    std::vector<int> acc(4);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint32_t& {
            // Positions past either end repeat the edge pixel, so the window has 2r + 1 samples
            // everywhere.
            i = i < 0 ? 0 : (i >= len ? len - 1 : i);
            return horizontal ? src[static_cast<size_t>(l) * w + i]
                              : src[static_cast<size_t>(i) * w + l];
        };
        int s[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i) {
            uint32_t p = at(i);
            for (int c = 0; c < 4; ++c) {
                s[c] += static_cast<int>((p >> (c * 8)) & 0xFF);
            }
        }
        int n = 2 * r + 1;
        for (int i = 0; i < len; ++i) {
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                out |= static_cast<uint32_t>(s[c] / n) << (c * 8);
            }
            (horizontal ? dst[static_cast<size_t>(l) * w + i]
                        : dst[static_cast<size_t>(i) * w + l]) = out;
            // Sliding the window adds the pixel entering and drops the one leaving, so the cost
            // per pixel doesn't grow with r. With r = 1 and values 10, 20, 30 the sums are 40, 60,
            // 80 and the results 13, 20, 26.
            uint32_t add = at(i + r + 1);
            uint32_t sub = at(i - r);
            for (int c = 0; c < 4; ++c) {
                s[c] += static_cast<int>((add >> (c * 8)) & 0xFF) -
                        static_cast<int>((sub >> (c * 8)) & 0xFF);
            }
        }
    }
}

}  // namespace

void Image::blur(int radius) {
    if (radius <= 0 || width_ == 0 || height_ == 0) {
        return;
    }
    flush();
    std::vector<uint32_t> a(static_cast<size_t>(width_) * height_);
    std::vector<uint32_t> b(a.size());
    for (int y = 0; y < height_; ++y) {
        const uint32_t* r = row(y);
        std::copy(r, r + width_, a.begin() + static_cast<long>(y) * width_);
    }
    // Three rounds of box averaging approximate a Gaussian. Radius 10 gives r = 5, an 11-pixel
    // window; the minimum of 1 keeps radius 1 from having no effect.
    int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, b, width_, height_, r, true);
        // The vertical pass writes back into a, so a holds the result after each round.
        boxPass(b, a, width_, height_, r, false);
    }
    for (int y = 0; y < height_; ++y) {
        std::copy(a.begin() + static_cast<long>(y) * width_,
                  a.begin() + static_cast<long>(y + 1) * width_, row(y));
    }
    cairo_surface_mark_dirty(surface_);
}

}  // namespace assetkit

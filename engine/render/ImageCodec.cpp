/*
 * Reads and writes pictures through libpng and libjpeg. decode() first parses the size from the
 * raw bytes, checks it against the limits, and only then starts the library for that format. Each
 * decoder compares the library's own idea of the size with that header before it allocates pixels,
 * so the checked size is the one used. Library errors leave by longjmp to the setjmp in the
 * decoder, which frees the library state and returns false. The only shared state is the atomic
 * texture side that getDefaultLimits() applies.
 */
#include "engine/render/ImageCodec.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Zero means that no device limit has been set. Relaxed access is enough because no other data is
// published along with the number.
std::atomic<int> s_maxTextureSide{0};

// Borrows the caller's bytes; pos never passes size, so size - pos cannot wrap.
struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing with what is left avoids the overflow that pos + count could have. png_error()
    // does not return, so the copy runs only when enough bytes remain.
    if (count > r->size - r->pos) {
        png_error(png, "truncated");
    }
    std::memcpy(out, r->data + r->pos, count);
    r->pos += count;
}

// libpng requires that an error handler does not return, so this jumps back into decodePng() and
// drops the message.
void pngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Replaces the default handler, which would print warnings to stderr.
void pngWarning(png_structp, png_const_charp) {}

bool isPng(const std::uint8_t* p, std::size_t size) {
    return size >= 8 && png_sig_cmp(p, 0, 8) == 0;
}

bool isJpeg(const std::uint8_t* p, std::size_t size) {
    return size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF;
}

// The IHDR chunk always comes first, right after the signature.
ImageCodec::Header pngHeader(const std::uint8_t* p, std::size_t size) {
    ImageCodec::Header h;
    // The 24 bytes are the 8-byte signature, the chunk's length and type, and the width and
    // height, at 4 bytes each.
    if (size < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) {
        return h;
    }
    // PNG stores numbers with the high byte first: 00 00 01 00 is 256.
    auto be32 = [](const std::uint8_t* q) {
        return (std::uint32_t{q[0]} << 24) | (std::uint32_t{q[1]} << 16) |
               (std::uint32_t{q[2]} << 8) | std::uint32_t{q[3]};
    };
    std::uint32_t w = be32(p + 16), hgt = be32(p + 20);
    // Larger values would not fit the int fields of Header.
    if (w == 0 || hgt == 0 || w > 0x7fffffff || hgt > 0x7fffffff) {
        return h;
    }
    h.format = ImageCodec::Format::Png;
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(hgt);
    return h;
}

// Walks the markers up to the first start-of-frame, which carries the size.
ImageCodec::Header jpegHeader(const std::uint8_t* p, std::size_t size) {
    ImageCodec::Header h;
    // Starts just after the two-byte start-of-image marker that isJpeg() has checked.
    std::size_t i = 2;
    while (i + 4 <= size) {
        if (p[i] != 0xFF) {
            return h;
        }
        std::uint8_t marker = p[i + 1];
        // Extra 0xFF bytes may pad the space before a marker, so step by one and look again.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so reading one would misplace the walk.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes, so anything below 2 is broken. A segment of length
        // 16 moves i on by 18.
        std::size_t len = (std::size_t{p[i + 2]} << 8) | p[i + 3];
        if (len < 2) {
            return h;
        }
        // C4, C8 and CC lie within the start-of-frame range but are not frame headers.
        bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 9 > size) {
                return h;
            }
            // Byte i + 4 holds the sample precision; the height comes before the width.
            int hgt = (p[i + 5] << 8) | p[i + 6];
            int w = (p[i + 7] << 8) | p[i + 8];
            if (w == 0 || hgt == 0) {
                return h;
            }
            h.format = ImageCodec::Format::Jpeg;
            h.width = w;
            h.height = hgt;
            return h;
        }
        i += 2 + len;
    }
    return h;
}

bool decodePng(const std::uint8_t* data, std::size_t size, const ImageCodec::Header& header,
               ImageCodec::Decoded& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    // Nothing with a destructor may be created between here and the reads below: libpng
    // reports errors by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readPngBytes);
    // Makes libpng itself reject a picture larger than the size already checked.
    png_set_user_limits(png, static_cast<png_uint_32>(header.width),
                        static_cast<png_uint_32>(header.height));
    png_read_info(png, info);
    // These steps turn every PNG colour type into 8-bit RGBA: palettes, low-depth grey and
    // transparency chunks are expanded, 16-bit channels are cut to 8, grey becomes RGB, and
    // pictures with no alpha get 255. They must come before png_read_update_info(), which makes
    // the row size reported below reflect them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    std::size_t w = png_get_image_width(png, info);
    std::size_t h = png_get_image_height(png, info);
    // The row size check matters because libpng writes whole rows through bare pointers spaced w *
    // 4 bytes apart.
    if (w != static_cast<std::size_t>(header.width) ||
        h != static_cast<std::size_t>(header.height) || png_get_rowbytes(png, info) != w * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    pixels.resize(w * h * 4);
    rows.resize(h);
    for (std::size_t y = 0; y < h; ++y) {
        rows[y] = pixels.data() + y * w * 4;
    }
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so data cut off after the last row still fails the decode.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // Results are stored only after the last call that can fail, which keeps `out` untouched on
    // errors.
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba = std::move(pixels);
    return true;
}

// mgr must stay the first member, because jpegErrorExit() casts the library's pointer to it back
// to JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr) {}

bool decodeJpeg(const std::uint8_t* data, std::size_t size, const ImageCodec::Header& header,
                ImageCodec::Decoded& out) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    // The error manager is set before the decompressor is created, since creation can already
    // report errors.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.output_message = jpegSilence;
    std::vector<std::uint8_t> pixels;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // The library parses the header on its own, so a file that it reads differently from
    // jpegHeader() is refused here.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        static_cast<int>(cinfo.image_width) != header.width ||
        static_cast<int>(cinfo.image_height) != header.height) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // A libjpeg-turbo extension that writes four bytes per pixel with alpha 255.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    std::size_t w = cinfo.output_width, h = cinfo.output_height;
    if (cinfo.output_components != 4 || w != static_cast<std::size_t>(header.width) ||
        h != static_cast<std::size_t>(header.height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    pixels.resize(w * h * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        // The library advances output_scanline after each read, and the row pointer follows it.
        JSAMPROW row = pixels.data() + static_cast<std::size_t>(cinfo.output_scanline) * w * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba = std::move(pixels);
    return true;
}

}  // namespace

ImageCodec::Header ImageCodec::readHeader(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (!p) {
        return {};
    }
    if (isPng(p, size)) {
        return pngHeader(p, size);
    }
    if (isJpeg(p, size)) {
        return jpegHeader(p, size);
    }
    return {};
}

bool ImageCodec::withinLimits(const Header& header, const Limits& limits) {
    if (header.format == Format::Unknown || header.width <= 0 || header.height <= 0) {
        return false;
    }
    if (header.width > limits.maxSide || header.height > limits.maxSide) {
        return false;
    }
    // By default 8192 x 4096 just fits, while 8192 x 8192 passes the side check but has too many
    // pixels.
    return static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) <=
           limits.maxPixels;
}

bool ImageCodec::decode(const void* data, std::size_t size, const Limits& limits, Decoded& out) {
    Header header = readHeader(data, size);
    if (!withinLimits(header, limits)) {
        return false;
    }
    const auto* p = static_cast<const std::uint8_t*>(data);
    // withinLimits() refuses Format::Unknown, so what is not PNG here is JPEG.
    return header.format == Format::Png ? decodePng(p, size, header, out)
                                        : decodeJpeg(p, size, header, out);
}

bool ImageCodec::writePng(const std::string& path, int width, int height,
                          const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Writing under a temporary name and renaming it at the end keeps a half-written picture from
    // appearing at `path`.
    std::string tmp = path + ".part";
    bool ok = png_image_write_to_file(&image, tmp.c_str(), 0, rgba, width * 4, nullptr) != 0;
    png_image_free(&image);
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

ImageCodec::Limits ImageCodec::getDefaultLimits() {
    Limits limits;
    int gpu = s_maxTextureSide.load(std::memory_order_relaxed);
    // The device can only lower the side: 4096 gives 4096, while 16384 leaves 8192. The pixel cap
    // stays as it is.
    if (gpu > 0) {
        limits.maxSide = std::min(limits.maxSide, gpu);
    }
    return limits;
}

void ImageCodec::setMaxTextureSide(int side) {
    s_maxTextureSide.store(side, std::memory_order_relaxed);
}

}  // namespace engine

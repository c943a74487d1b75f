/*
 * Rebuilds one face of a font collection as a font file of its own. The face's table directory is
 * read through bounds-checked big-endian helpers, its tables are copied one after another behind a
 * new directory, and the offsets are rewritten to match. Only after that layout is final can the
 * whole-file checksum be worked out and stored.
 */
#include "assetkit/FontCollection.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace assetkit {

namespace {

using Bytes = std::vector<unsigned char>;

uint32_t be32(const Bytes& b, size_t at) {
    if (at + 4 > b.size()) {
        throw std::runtime_error("font collection is truncated");
    }
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

uint16_t be16(const Bytes& b, size_t at) {
    if (at + 2 > b.size()) {
        throw std::runtime_error("font collection is truncated");
    }
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

// Does no bounds check and never grows the buffer, so the four bytes must already exist.
void put32(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v >> 24);
    b[at + 1] = static_cast<unsigned char>(v >> 16);
    b[at + 2] = static_cast<unsigned char>(v >> 8);
    b[at + 3] = static_cast<unsigned char>(v);
}

// The sum of a block as big-endian 32-bit words, zero-padded.
uint32_t checksum(const Bytes& b, size_t from, size_t length) {
    // The sum wraps at 32 bits, as the font format expects. Bytes 1 2 3 4 5 give 0x01020304 +
    // 0x05000000 = 0x06020304.
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k) {
            word = (word << 8) | (i + k < length ? b[from + i + k] : 0);
        }
        sum += word;
    }
    return sum;
}

}  // namespace

void FontCollection::extractFace(const std::string& collection, int index, const std::string& out) {
    std::ifstream in(collection, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing font collection " + collection);
    }
    Bytes src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (src.size() < 12 || be32(src, 0) != 0x74746366) {  // "ttcf"
        throw std::runtime_error(collection + " is not a font collection");
    }
    uint32_t faces = be32(src, 8);
    if (index < 0 || static_cast<uint32_t>(index) >= faces) {
        throw std::runtime_error(collection + " has no face " + std::to_string(index));
    }
    // The face offsets follow the 12-byte header, four bytes each, so face 1 has its offset at
    // byte 16. It counts from the start of the collection.
    size_t dir = be32(src, 12 + 4 * static_cast<size_t>(index));
    uint16_t tables = be16(src, dir + 4);
    size_t header = 12 + 16 * static_cast<size_t>(tables);

    // Room for the directory comes first, 12 bytes plus 16 per table, so that tables can be
    // appended while their records are filled in. Ten tables take 172 bytes.
    Bytes font(header, 0);
    std::copy(src.begin() + static_cast<long>(dir), src.begin() + static_cast<long>(dir + 12),
              font.begin());
    size_t headAt = 0;
    for (uint16_t t = 0; t < tables; ++t) {
        size_t rec = dir + 12 + 16 * static_cast<size_t>(t);
        uint32_t tag = be32(src, rec), sum = be32(src, rec + 4);
        size_t from = be32(src, rec + 8), length = be32(src, rec + 12);
        if (from + length > src.size()) {
            throw std::runtime_error("font collection table lies outside the file");
        }
        size_t at = font.size();
        font.insert(font.end(), src.begin() + static_cast<long>(from),
                    src.begin() + static_cast<long>(from + length));
        // Pads to a multiple of four, for example 173 to 176, so the next table starts aligned.
        // The record below still keeps the unpadded length.
        font.resize((font.size() + 3) & ~size_t{3}, 0);
        size_t outRec = 12 + 16 * static_cast<size_t>(t);
        put32(font, outRec, tag);
        // The table's bytes are copied unchanged, so its own checksum still holds; only the offset
        // is new.
        put32(font, outRec + 4, sum);
        put32(font, outRec + 8, static_cast<uint32_t>(at));
        put32(font, outRec + 12, static_cast<uint32_t>(length));
        // The field to be patched occupies bytes 8 to 11 of this table, hence the minimum length.
        // Zero can stand for "not found" because the directory occupies the start of the file.
        if (tag == 0x68656164 && length >= 12) {  // "head"
            headAt = at;
        }
    }
    // The whole-file checksum lives in the head table and changes with the layout.
    if (headAt != 0) {
        // The field must count as zero while the file is summed, so it is cleared before the
        // checksum is taken.
        put32(font, headAt + 8, 0);
        put32(font, headAt + 8, 0xB1B0AFBAu - checksum(font, 0, font.size()));
    }
    std::ofstream o(out, std::ios::binary);
    o.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    // A failed open leaves the stream in a failed state, so this check reports that too.
    if (!o) {
        throw std::runtime_error("cannot write " + out);
    }
}

}  // namespace assetkit

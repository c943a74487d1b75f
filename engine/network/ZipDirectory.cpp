/*
 * Collects the entry names of a zip file by parsing its tail directly. read() finds the end
 * record, takes from it the position, size and entry count of the central directory, loads that
 * block whole and walks its records. The names are meaningful only after read() returns true,
 * since a failure part-way leaves those gathered so far.
 */
#include "engine/network/ZipDirectory.h"

#include <algorithm>
#include <fstream>

namespace engine {

namespace {

constexpr std::uint32_t END_SIG = 0x06054b50;
constexpr std::uint32_t END64_SIG = 0x06064b50;
constexpr std::uint32_t LOCATOR64_SIG = 0x07064b50;
constexpr std::uint32_t CENTRAL_SIG = 0x02014b50;
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t LOCATOR64_SIZE = 20;
constexpr std::size_t CENTRAL_SIZE = 46;

// Reads a little-endian number starting from its highest byte: the bytes 0x34 0x12 give 0x12
// first, then 0x12 << 8 | 0x34 = 0x1234.
std::uint64_t le(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

bool readAt(std::ifstream& in, std::uint64_t offset, void* out, std::size_t n) {
    // An earlier short read leaves the stream's error bits set, and reading would then fail at any
    // offset.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

}  // namespace

bool ZipDirectory::read(const std::filesystem::path& file) {
    _names.clear();
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    std::uint64_t size = std::filesystem::file_size(file, ec);
    if (!in || ec || size < END_SIZE) {
        return false;
    }
    // The end record sits in the last 22 bytes plus a comment of at most 65535.
    std::uint64_t tailSize = std::min<std::uint64_t>(size, END_SIZE + 0xffff);
    std::vector<unsigned char> tail(tailSize);
    if (!readAt(in, size - tailSize, tail.data(), tail.size())) {
        return false;
    }
    std::int64_t at = -1;
    for (std::int64_t i = static_cast<std::int64_t>(tailSize - END_SIZE); i >= 0; --i) {
        const unsigned char* p = tail.data() + i;
        // The comment length must run exactly to the end of the file, so signature bytes that
        // merely occur inside a comment are unlikely to pass as the record.
        if (le(p, 4) == END_SIG &&
            static_cast<std::uint64_t>(i) + END_SIZE + le(p + 20, 2) == tailSize) {
            at = i;
            break;
        }
    }
    if (at < 0) {
        return false;
    }
    const unsigned char* end = tail.data() + at;
    std::uint64_t count = le(end + 10, 2);
    std::uint64_t cdSize = le(end + 12, 4);
    std::uint64_t cdOffset = le(end + 16, 4);
    std::uint64_t endOffset = size - tailSize + static_cast<std::uint64_t>(at);
    // A field filled with ones means that the real value is in the 64-bit end record, found
    // through the locator just before this record.
    if (count == 0xffff || cdSize == 0xffffffff || cdOffset == 0xffffffff) {
        unsigned char loc[LOCATOR64_SIZE];
        unsigned char rec[56];
        if (endOffset < LOCATOR64_SIZE ||
            !readAt(in, endOffset - LOCATOR64_SIZE, loc, sizeof loc) ||
            le(loc, 4) != LOCATOR64_SIG || !readAt(in, le(loc + 8, 8), rec, sizeof rec) ||
            le(rec, 4) != END64_SIG) {
            return false;
        }
        count = le(rec + 32, 8);
        cdSize = le(rec + 40, 8);
        cdOffset = le(rec + 48, 8);
    }
    // Subtracting avoids the overflow that cdOffset + cdSize could have. The count is bounded
    // before it sizes the reserve() below.
    if (count > MAX_ENTRIES || cdOffset > size || cdSize > size - cdOffset) {
        return false;
    }
    std::vector<unsigned char> cd(cdSize);
    if (cdSize > 0 && !readAt(in, cdOffset, cd.data(), cd.size())) {
        return false;
    }
    std::size_t pos = 0;
    _names.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cd.size() - pos < CENTRAL_SIZE || le(cd.data() + pos, 4) != CENTRAL_SIG) {
            return false;
        }
        std::size_t nameLen = le(cd.data() + pos + 28, 2);
        std::size_t extraLen = le(cd.data() + pos + 30, 2);
        std::size_t commentLen = le(cd.data() + pos + 32, 2);
        // Records vary in length: a 5-byte name with 9 extra bytes and no comment takes 46 + 5 + 9
        // = 60 bytes.
        std::size_t recLen = CENTRAL_SIZE + nameLen + extraLen + commentLen;
        if (cd.size() - pos < recLen) {
            return false;
        }
        const char* name = reinterpret_cast<const char*>(cd.data() + pos + CENTRAL_SIZE);
        // The explicit length keeps a NUL inside the name.
        _names.emplace_back(name, nameLen);
        pos += recLen;
    }
    return true;
}

}  // namespace engine

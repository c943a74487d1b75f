/*
 * Archives go to disk through libzip in a single call, which throws when any step fails. The
 * remaining functions work on a whole file held in a string: a test reads the archive, edits the
 * string in memory and writes it back. The size edit overwrites in place, so the offsets recorded
 * in the archive stay valid.
 */
#include "engine/network/ZipFixture.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

void writeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) {
        throw std::runtime_error("cannot create " + file.string());
    }
    for (const ZipEntry& e : entries) {
        // Stays negative when either branch below fails, so one check serves folders and files
        // alike.
        zip_int64_t index = -1;
        if (!e.name.empty() && e.name.back() == '/') {
            index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // The last argument 0 leaves the buffer with the caller. libzip reads it only in
            // zip_close, so entries must stay unchanged until then.
            zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
            index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_RAW);
            if (index < 0) {
                // zip_file_add takes over the source only when it succeeds.
                zip_source_free(src);
            } else {
                zip_set_file_compression(za, static_cast<zip_uint64_t>(index),
                                         e.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
            }
        }
        if (index < 0) {
            // The text belongs to the archive, so it is copied before zip_discard frees it.
            std::string why = zip_strerror(za);
            zip_discard(za);
            throw std::runtime_error("cannot add " + e.name + ": " + why);
        }
        if (e.unixMode) {
            // The Unix mode sits in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF and is stored as
            // 0xA1FF0000.
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, *e.unixMode << 16);
        }
    }
    // The file is written here; on failure the handle stays open and has to be discarded.
    if (zip_close(za) != 0) {
        std::string why = zip_strerror(za);
        zip_discard(za);
        throw std::runtime_error("cannot write " + file.string() + ": " + why);
    }
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int patchBytes(std::string& bytes, std::string_view from, std::string_view to) {
    int count = 0;
    for (std::size_t at = bytes.find(from); at != std::string::npos;
         at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

namespace {

// Stores v with its lowest byte first, as zip does: 0x01020304 becomes 04 03 02 01. The string
// must already reach at + 4.
void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

}  // namespace

void setFirstDeclaredSize(std::string& bytes, std::uint32_t size) {
    // Local header at the start: size at 22. Central header: size at 24.
    put32(bytes, 22, size);
    std::size_t central = bytes.find(std::string("PK\x01\x02", 4));
    if (central == std::string::npos) {
        throw std::runtime_error("no central directory");
    }
    put32(bytes, central + 24, size);
}

std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (char& c : s) {
        c = static_cast<char>(rng() & 0xff);
    }
    return s;
}

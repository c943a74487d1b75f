#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds zip files for the tests with libzip, plus byte-level edits that libzip itself
// would never write (NUL in a name, lying sizes).
struct ZipEntry {
    ZipEntry(std::string entryName, std::string bytes = {}, bool compress = true,
             std::optional<std::uint32_t> mode = std::nullopt)
        : name(std::move(entryName)), data(std::move(bytes)), deflate(compress), unixMode(mode) {}

    std::string name;  // a trailing "/" makes a folder entry
    std::string data;
    bool deflate = true;
    std::optional<std::uint32_t> unixMode;  // full st_mode, e.g. S_IFLNK | 0777
};

void writeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
// Replaces every occurrence of `from` with `to` (same length) and returns how many.
int patchBytes(std::string& bytes, std::string_view from, std::string_view to);
// Sets the uncompressed size of the first entry, in its local and central headers.
void setFirstDeclaredSize(std::string& bytes, std::uint32_t size);

// Incompressible bytes, the same for the same seed.
std::string noise(std::size_t size, unsigned seed);

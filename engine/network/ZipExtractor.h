#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Bounds on what one archive may unpack to.
struct ZipLimits {
    std::uint64_t maxTotalBytes = 1ull << 30;
    std::uint64_t maxEntries = 20000;
    // Uncompressed / compressed, checked for entries larger than ratioFloor bytes.
    std::uint64_t maxRatio = 100;
    std::uint64_t ratioFloor = 1u << 20;
};

// Unpacks a zip file into an empty folder, refusing anything that could write outside it or
// blow up: names that are absolute, hold "..", ".", empty parts, backslashes, a drive letter,
// NUL or other control characters; links and other special files; too many entries, too many
// bytes, or too high a compression ratio. Every entry is checked before the first is written.
class ZipExtractor {
  public:
    enum class Status {
        OK,
        CORRUPT,       // not a readable zip, or data that fails its checks
        REFUSED_NAME,  // an entry name that is not a plain relative path
        REFUSED_TYPE,  // a link, device or other special file
        TOO_MANY,      // more entries than allowed
        TOO_BIG,       // more bytes than allowed
        RATIO,         // compressed suspiciously well
        IO_ERROR,      // the destination could not be written
        CANCELLED,
    };
    struct Result {
        Status status = Status::OK;
        std::string detail;
        std::uint64_t files = 0;
        std::uint64_t bytes = 0;
    };

    static Result extract(const std::filesystem::path& zipFile,
                          const std::filesystem::path& destination, const ZipLimits& limits,
                          const std::atomic<bool>* cancel = nullptr);

    // True for a name that is a plain relative path ("a/b.png", or "a/" for a folder).
    static bool isSafeName(std::string_view name);
};

}  // namespace engine

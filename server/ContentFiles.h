#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The rules for serving files of the content folder.
class ContentFiles {
  public:
    struct Range {
        bool satisfiable = false;
        std::uint64_t first = 0;
        std::uint64_t length = 0;
    };

    // The regular file under `root` that a decoded request path names; empty for anything
    // else: "." or ".." segments, hidden names, back slashes, NUL bytes, folders, and links
    // that lead outside the root.
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& root,
                                                        std::string_view requestPath);
    static std::string contentType(const std::filesystem::path& file);
    // One "bytes=" range of a file of `size` bytes. Empty when the header is not a single
    // byte range (the whole file is then sent); not satisfiable when it starts past the end.
    static std::optional<Range> parseRange(std::string_view header, std::uint64_t size);
};

}  // namespace server

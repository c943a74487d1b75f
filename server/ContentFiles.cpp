/*
 * Turns a request path into a real file under a root folder, picks a media type from a file's
 * extension and reads the byte range a client asks for. The functions share no state, but the size
 * handed to the range parser has to be that of the file being sent. An empty result means refusal
 * from the path lookup, yet only "no usable range" from the range parser, so a caller must not
 * treat the two alike.
 */
#include "server/ContentFiles.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

// Nineteen digits at most, because 9999999999999999999 still fits in 64 unsigned bits and the sum
// below cannot overflow. Signs, spaces and empty text are refused.
std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::string lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<std::filesystem::path> ContentFiles::resolve(const std::filesystem::path& root,
                                                           std::string_view requestPath) {
    if (root.empty() || requestPath.find('\0') != std::string_view::npos ||
        requestPath.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path file = root;
    bool any = false;
    std::size_t start = 0;
    while (start <= requestPath.size()) {
        std::size_t end = requestPath.find('/', start);
        if (end == std::string_view::npos) {
            end = requestPath.size();
        }
        const std::string_view segment = requestPath.substr(start, end - start);
        // Empty segments are skipped, so "/a//b/" names the same file as "a/b". A segment never
        // holds a slash, so appending it cannot replace the root with an absolute path.
        if (!segment.empty()) {
            if (segment.front() == '.') {
                return std::nullopt;  // ".", ".." and hidden files
            }
            file /= std::string(segment);
            any = true;
        }
        start = end + 1;
    }
    if (!any) {
        return std::nullopt;
    }
    std::error_code ec;
    // Both paths are made canonical, so links are resolved on each side before they are compared;
    // the root may itself be a link. A file that does not exist fails here too.
    const std::filesystem::path realRoot = std::filesystem::canonical(root, ec);
    if (ec) {
        return std::nullopt;
    }
    const std::filesystem::path realFile = std::filesystem::canonical(file, ec);
    if (ec || !std::filesystem::is_regular_file(realFile, ec)) {
        return std::nullopt;
    }
    // A link inside the folder must not lead out of it.
    const auto mismatch =
        std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    // The file lies inside only if all components of the root were matched. Comparing components
    // and not text keeps "/data/www2" from passing as part of "/data/www".
    if (mismatch.first != realRoot.end()) {
        return std::nullopt;
    }
    return realFile;
}

std::string ContentFiles::contentType(const std::filesystem::path& file) {
    const std::string ext = lower(file.extension().string());
    if (ext == ".zip") {
        return "application/zip";
    }
    if (ext == ".txt") {
        return "text/plain; charset=utf-8";
    }
    if (ext == ".png") {
        return "image/png";
    }
    if (ext == ".jpg" || ext == ".jpeg") {
        return "image/jpeg";
    }
    if (ext == ".json") {
        return "application/json";
    }
    if (ext == ".plist" || ext == ".xml") {
        return "application/xml";
    }
    if (ext == ".html") {
        return "text/html; charset=utf-8";
    }
    if (ext == ".mp3") {
        return "audio/mpeg";
    }
    return "application/octet-stream";
}

std::optional<ContentFiles::Range> ContentFiles::parseRange(std::string_view header,
                                                            std::uint64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    if (header.substr(0, kUnit.size()) != kUnit) {
        return std::nullopt;
    }
    std::string_view ranges = header.substr(kUnit.size());
    while (!ranges.empty() && ranges.front() == ' ') {
        ranges.remove_prefix(1);
    }
    while (!ranges.empty() && ranges.back() == ' ') {
        ranges.remove_suffix(1);
    }
    const std::size_t dash = ranges.find('-');
    if (dash == std::string_view::npos || ranges.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view a = ranges.substr(0, dash);
    const std::string_view b = ranges.substr(dash + 1);
    Range range;
    if (a.empty()) {
        // The last n bytes.
        const std::optional<std::uint64_t> suffix = parseUnsigned(b);
        if (!suffix) {
            return std::nullopt;
        }
        // For "-0" or an empty file the range keeps its default, not satisfiable.
        if (*suffix == 0 || size == 0) {
            return range;
        }
        // With a size of 1000, "-200" gives first 800 and length 200, while "-5000" is cut to the
        // whole file.
        range.length = std::min(*suffix, size);
        range.first = size - range.length;
        range.satisfiable = true;
        return range;
    }
    const std::optional<std::uint64_t> first = parseUnsigned(a);
    if (!first) {
        return std::nullopt;
    }
    std::uint64_t last = size == 0 ? 0 : size - 1;
    if (!b.empty()) {
        const std::optional<std::uint64_t> end = parseUnsigned(b);
        // A reversed range such as "500-400" counts as malformed, which differs from a start past
        // the end of the file.
        if (!end || *end < *first) {
            return std::nullopt;
        }
        last = std::min(*end, last);
    }
    if (*first >= size) {
        return range;
    }
    range.first = *first;
    // The end is inclusive, hence the + 1: with a size of 1000, "200-299" has length 100, and
    // "900-5000" ends at 999 and also has length 100. The checks above ensure that last is not
    // below first, so the unsigned subtraction cannot wrap.
    range.length = last - *first + 1;
    range.satisfiable = true;
    return range;
}

}  // namespace server

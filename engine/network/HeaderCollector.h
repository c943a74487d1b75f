#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Gathers the header lines of the last response of a transfer. A new status line (after a
// redirect or an interim 100) starts the list over, so only the final answer's headers stay.
class HeaderCollector {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Takes one raw header line as libcurl hands it over; false once the headers grow past
    // the size limit.
    bool addLine(std::string_view line);

    int getStatus() const { return _status; }
    const Headers& getHeaders() const { return _headers; }
    Headers takeHeaders() { return std::move(_headers); }
    // Case-insensitive lookup; null when absent.
    const std::string* find(std::string_view name) const;
    // The Content-Length value when present and well formed.
    std::optional<std::uint64_t> getContentLength() const;

    static bool equalsIgnoreCase(std::string_view a, std::string_view b);
    static constexpr std::size_t MAX_TOTAL = 256 * 1024;

  private:
    Headers _headers;
    std::size_t _total = 0;
    int _status = 0;
};

}  // namespace engine

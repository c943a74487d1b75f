#pragma once

#include <cstdint>
#include <functional>

namespace server {

// The server's notion of now, in whole seconds since the Unix epoch. Tests hand in their own
// source to step through refills, expiry and week changes; a shift moves any source on or
// back, so a running game can meet tomorrow's server.
class Clock {
  public:
    using Source = std::function<std::int64_t()>;
    // The largest shift taken: ten years either way.
    static constexpr std::int64_t MAX_SHIFT_SECONDS = 10LL * 366 * 86400;

    explicit Clock(Source source = {}, std::int64_t shiftSeconds = 0);

    std::int64_t now() const;
    static std::int64_t systemNow();

  private:
    Source _source;
    std::int64_t _shift = 0;
};

}  // namespace server

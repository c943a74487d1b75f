#pragma once

#include <cstdint>
#include <functional>

namespace server {

// The server's notion of now, in whole seconds since the Unix epoch. Tests hand in their own
// source to step through refills, expiry and week changes.
class Clock {
  public:
    using Source = std::function<std::int64_t()>;

    explicit Clock(Source source = {});

    std::int64_t now() const;
    static std::int64_t systemNow();

  private:
    Source _source;
};

}  // namespace server

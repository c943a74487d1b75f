#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetkit {

// A small deterministic generator; every picture seeds its own from the global seed and its
// name, so the output does not depend on the order in which work is done.
class Rng {
  public:
    explicit Rng(uint64_t seed);
    static Rng forKey(uint64_t seed, std::string_view key);
    static uint64_t hash(std::string_view text);

    uint64_t next();
    double uniform();
    double range(double lo, double hi);
    int intRange(int lo, int hi);
    bool chance(double p);
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(intRange(0, static_cast<int>(items.size()) - 1))];
    }

  private:
    uint64_t state_;
};

}  // namespace assetkit

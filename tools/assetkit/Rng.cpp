/*
 * Turns a 64-bit state into repeatable random numbers: each draw advances the state through next,
 * and forKey mixes a hashed name into the seed.
 */
#include "assetkit/Rng.h"

namespace assetkit {

Rng::Rng(uint64_t seed) : state_(seed) {}

uint64_t Rng::hash(std::string_view text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

Rng Rng::forKey(uint64_t seed, std::string_view key) {
    Rng r(seed ^ hash(key));
    r.next();
    return r;
}

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and divides by 2^53, giving 0 up to but not including 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

int Rng::intRange(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    // Both ends count: 0 to 9 gives a span of 10.
    uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(next() % span);
}

bool Rng::chance(double p) {
    return uniform() < p;
}

}  // namespace assetkit

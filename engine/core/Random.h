#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's random source. Seedable; the mapping from the raw 64-bit
/// stream to ranges is our own, so a seed gives the same numbers with every
/// standard library.
class Random {
  public:
    explicit Random(uint64_t seed = 0) : gen_(seed) {}
    void seed(uint64_t seed) { gen_.seed(seed); }
    /// The next raw 64-bit number of the stream (a seed for another source).
    uint64_t next() { return gen_(); }

    /// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// Uniform in [min, max]; min when max < min.
    int rangeInclusive(int min, int max);
    /// Uniform in [0, 1], both ends included.
    float value();
    /// Uniform in [min, max].
    float range(float min, float max);

  private:
    /// Uniform in [0, span), span > 0, without modulo bias.
    uint64_t below(uint64_t span);
    std::mt19937_64 gen_;
};

}  // namespace engine

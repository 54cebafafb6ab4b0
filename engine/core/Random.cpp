#include "engine/core/Random.h"

#include <limits>

namespace engine {

uint64_t Random::below(uint64_t span) {
    // Reject the top partial block of the 64-bit range so every value is
    // equally likely.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t x;
    do x = gen_();
    while (x >= limit);
    return x % span;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(below(span)));
}

int Random::rangeInclusive(int min, int max) {
    if (max < min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<int64_t>(below(span)));
}

float Random::value() {
    // 2^24 + 1 evenly spaced floats from 0 to 1, both exact in a float.
    constexpr uint64_t steps = uint64_t{1} << 24;
    return static_cast<float>(below(steps + 1)) / static_cast<float>(steps);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine

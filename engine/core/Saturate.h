#pragma once

#include <cstdint>
#include <limits>

namespace engine {

/// a + b, held at the int range instead of wrapping: a currency, a stack or
/// a counter that reaches the limit stays there.
constexpr int saturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

/// a - b, held at the int range (b may be the most negative int).
constexpr int saturatingSub(int a, int b) {
    const std::int64_t difference = std::int64_t{a} - b;
    if (difference > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (difference < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(difference);
}

/// a * b, held at the int range.
constexpr int saturatingMul(int a, int b) {
    const std::int64_t product = std::int64_t{a} * b;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

/// A float turned into an int the way the battle formulas do (toward zero),
/// held at the int range; NaN counts as 0.
constexpr int saturatingTrunc(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace engine

#include "game/data/CustomInt.h"

#include <cmath>

namespace game::CustomInt {
namespace {

// The quotient is computed in single precision, as the counters always
// have, so a value like 999999 shows 1000k rather than 999k.
std::string scaled(int value, int unit, const char* suffix) {
    const float quotient = static_cast<float>(value) / static_cast<float>(unit);
    const long long whole = std::llround(quotient);  // halves away from zero
    return std::to_string(whole) + suffix;
}

}  // namespace

std::string toString(int value) {
    if (value < 10000) return std::to_string(value);
    if (value < 1000000) return scaled(value, 1000, "k");
    return scaled(value, 1000000, "m");
}

}  // namespace game::CustomInt

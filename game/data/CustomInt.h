#pragma once

#include <string>

namespace game {

/// Compact number texts for the currency counters: 9999, 13k, 2m.
namespace CustomInt {

/// Below 10000 the plain integer; up to 999999 thousands with "k"; from a
/// million, millions with "m". The quotient is a single-precision number
/// rounded half away from zero (12500 gives 13k).
std::string toString(int value);

}  // namespace CustomInt
}  // namespace game

#pragma once

#include <cmath>

namespace engine {

/// How a tween's progress p (0 to 1 over its duration) turns into the share
/// of the way covered.
enum class Ease {
    Linear,   // p
    OutExpo,  // 1 − 2^(−10p): fast start, gentle arrival; exactly 1 at p = 1
};

inline float easeShare(Ease ease, float p) {
    if (p >= 1) return 1;
    if (p <= 0) return 0;
    return ease == Ease::Linear ? p : 1 - std::exp2(-10 * p);
}

}  // namespace engine

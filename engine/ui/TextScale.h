#pragma once

namespace engine {

/// How much larger than their font size texts are drawn (the player's text
/// size). Each Text takes the largest size up to `factor` times its own at
/// which its text still fits its rectangle, and its own size when none
/// does, so a larger size never clips what fitted. An engine service; at 1
/// (or without the service) every text keeps its size.
struct TextScale {
    float factor = 1;
};

}  // namespace engine

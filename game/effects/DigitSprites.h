#pragma once

#include <array>
#include <string>

#include "engine/ui/Sprite.h"

namespace game {

/// The look of one digit palette: a vertical fill gradient and an outline.
struct DigitPalette {
    std::string name;  // "numberWhite", "numberRed" ...
    engine::Color top, bottom, outline;
};

/// The ten digits 0..9 of a palette, drawn as bevelled seven-segment
/// figures (36x56 native size) so they read at a glance over a battle.
std::array<engine::SpriteRef, 10> makeDigitSprites(const DigitPalette& palette);

}  // namespace game

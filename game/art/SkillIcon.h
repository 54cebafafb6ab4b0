#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace game {

/// A skill's picture drawn from shapes: a round medallion, warm for attacks
/// and cool for bonuses, with the skill's emblem on it. `icon` is the
/// catalogue's picture path ("skills/tornado.png"); a path without an
/// emblem of its own gets a plain star. Made once per path and shared; the
/// image's colour tints the whole picture (grey for a locked skill).
engine::SpriteRef skillIcon(const std::string& icon);

}  // namespace game

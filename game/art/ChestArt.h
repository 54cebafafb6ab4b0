#pragma once

#include "engine/ui/Sprite.h"

namespace game {

/// Pictures of the chest and market screens, drawn from shapes. Each kind
/// of chest has its wood or metal and its trim: 0 silver, 1 golden,
/// 2 diamond, 3 legendary.

/// The chest's box, 160 x 100 at its native size; its lid sits above it.
engine::SpriteRef chestBody(int kind);
/// The chest's lid, 160 x 60 at its native size.
engine::SpriteRef chestLid(int kind);
/// Coins, a skip ticket and a lightning bolt: the market's gold, skip and
/// energy offers, 96 x 96 tiles.
engine::SpriteRef goldIcon();
engine::SpriteRef skipIcon();
engine::SpriteRef energyIcon();

}  // namespace game

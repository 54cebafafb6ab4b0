#pragma once

#include <variant>

#include "game/chests/Chest.h"
#include "game/items/ResourceItemInven.h"
#include "game/items/ScrollItemInven.h"

namespace game {

class MainItemsDefine;

/// What one opened chest gives: a material stack or a crafting scroll.
using ChestItem = std::variant<ResourceItemInven, ScrollItemInven>;

/// Below this draw of 1..100 a chest gives a material stack (39 chances
/// in 100), otherwise a scroll.
inline constexpr int chestMaterialBelow = 40;

/// Draws the item of one chest of `chest`'s kind from the game's random
/// source: a 50-piece stack of a random material, or a random scroll, of a
/// rarity within the kind's range. Makes the record (a fresh key) only.
ChestItem drawChestItem(const MainItemsDefine& catalogue, const Chest& chest);

}  // namespace game

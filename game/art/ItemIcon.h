#pragma once

#include "engine/ui/Sprite.h"
#include "game/items/ItemColor.h"
#include "game/items/MainItemType.h"

namespace game {

/// Item pictures drawn from shapes (there are no image files): a dark tile
/// framed in the rarity's colour with the item's silhouette on it; the
/// pictures of equipment and scrolls also carry one pip per rarity rank
/// along their top, so rarity reads without telling colours apart.
/// Sprites are made once per kind and shared.

/// A piece of equipment: one silhouette per slot, its metal tinted by rarity.
engine::SpriteRef equipmentIcon(MainItemType slot, ItemColor rarity);
/// A crafting material: a cut gem whose colour follows the material id (1..12).
engine::SpriteRef materialIcon(int materialId);
/// A crafting scroll for equipment of `slot`, framed in the rarity it makes.
engine::SpriteRef scrollIcon(ItemColor rarity);
/// A chest key; `kind` 0..3 picks its metal (silver, gold, ruby, crystal).
engine::SpriteRef keyIcon(int kind);
/// The ruby, the game's premium currency: a red cut gem without a tile,
/// 48 x 48 at its native size (the price of a battle continue shows it).
engine::SpriteRef rubyIcon();

}  // namespace game

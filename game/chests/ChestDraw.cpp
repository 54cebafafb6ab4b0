/*
 * Rolls once between material and scroll, then ItemFactory picks within the chest's rarity range:
 * 39 still gives a material, 40 a scroll.
 */
#include "game/chests/ChestDraw.h"

#include "game/data/Runtime.h"
#include "game/items/ItemFactory.h"

namespace game {

ChestItem drawChestItem(const MainItemsDefine& catalogue, const Chest& chest) {
    const int r = GameRandom::get().rangeInclusive(1, 100);
    if (r < chestMaterialBelow)
        return ItemFactory::makeRandomResItem(catalogue, chest.minColor, chest.maxColor);
    return ItemFactory::makeRandomScrollItem(catalogue, chest.minColor, chest.maxColor);
}

}  // namespace game

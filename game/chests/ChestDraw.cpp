#include "game/chests/ChestDraw.h"

#include "game/data/Runtime.h"
#include "game/items/ItemFactory.h"

namespace game {

ChestItem drawChestItem(const Chest& chest) {
    const int r = GameRandom::get().rangeInclusive(1, 100);
    if (r < chestMaterialBelow) return ItemFactory::makeRandomResItem(chest.minColor, chest.maxColor);
    return ItemFactory::makeRandomScrollItem(chest.minColor, chest.maxColor);
}

}  // namespace game

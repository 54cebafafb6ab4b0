/*
 * Builds the slot words once, ordered by MainItemType value, e.g. GLOVER at 2.
 */
#include "game/items/MainItemType.h"

namespace game {

const std::vector<std::string>& mainItemTypeNames() {
    static const std::vector<std::string> names = {"ARMOR", "RING", "GLOVER", "AMULET", "PANTS", "SHOE"};
    return names;
}

}  // namespace game

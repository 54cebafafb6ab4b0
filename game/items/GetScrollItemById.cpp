/*
 * Composes the scroll codes from slot and colour names once and shares the resulting const map.
 */
#include "game/items/GetScrollItemById.h"

namespace game {

const std::map<int, std::string>& GetScrollItemById::getInstance() {
    static const std::map<int, std::string> table = [] {
        const char* const slots[] = {"ARMOR", "SHOE", "RING", "AMULET", "PANTS", "GLOVER"};
        const char* const colours[] = {"GREEN", "BLUE", "PINK", "YELLOW", "RED"};
        std::map<int, std::string> t;
        // Slot 2 with colour 3 gives id 1 + 10 + 3 = 14, "RING-KAIRO-YELLOW-SCROLL". Reordering
        // either list would renumber the scrolls.
        for (int s = 0; s < 6; ++s)
            for (int c = 0; c < 5; ++c)
                t[1 + 5 * s + c] = std::string(slots[s]) + "-KAIRO-" + colours[c] + "-SCROLL";
        return t;
    }();
    return table;
}

}  // namespace game

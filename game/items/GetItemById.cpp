/*
 * Holds a fixed lookup from id to material code in a function-local static map. Callers share the
 * one const map by reference, so they look ids up with find or at; at throws std::out_of_range for
 * an id without an entry, such as 0 or 13.
 */
#include "game/items/GetItemById.h"

namespace game {

const std::map<int, std::string>& GetItemById::getInstance() {
    static const std::map<int, std::string> table = {{1, "VAI-THO"},
                                                     {2, "THAO-MOC"},
                                                     {3, "DA-THU"},
                                                     {4, "LONG-VU"},
                                                     {5, "GO-TRON"},
                                                     {6, "DA-VU-TRU"},
                                                     {7, "CAT"},
                                                     {8, "DA-TINH-ANH"},
                                                     {9, "MAI-RUA"},
                                                     {10, "DRAGON-ENERGY"},
                                                     {11, "LINHHON-ZOREX"},
                                                     {12, "RANGNANH-KHIDOT"}};
    return table;
}

}  // namespace game

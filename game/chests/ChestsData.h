#pragma once

#include <vector>

#include "game/chests/Chest.h"

namespace game {

class ContentLoader;
class MainItemsDefine;

/// The designer's chest kinds: one Chest per kind, in ChestType order.
/// Read from content/items/ChestsData.json and checked at start-up.
struct ChestsData {
    std::vector<Chest> chests;

    const Chest& chest(ChestType type) const { return chests.at(static_cast<size_t>(type)); }

    template <class F>
    void fields(F& f) {
        f("chests", chests);
    }
};

/// Reads the chest kinds and checks them against the catalogue: four
/// records in kind order, each range ordered and holding at least one
/// material and one scroll (a draw picks among them). Bad data throws
/// ContentError naming the entry and the field.
void loadChestsData(const ContentLoader& loader, ChestsData& chests, const MainItemsDefine& items);

}  // namespace game

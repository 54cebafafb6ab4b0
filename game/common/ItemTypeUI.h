#pragma once

namespace game::Common {

/// What a reward item gives. Stored as its number in every designer file
/// and saved offer, so the values never change.
enum class ItemTypeUI {
    GOLD = 0,
    RUBY = 1,
    RES = 2,   // a material stack of `code`
    SKIP = 3,  // skip tickets
    KEY = 4,   // a key (consumable) stack of `code`
    ENERGY = 5,
    SCROLL = 6,         // one scroll of `code`
    MAINITEM = 7,       // one piece of equipment of `code`
    SCROLL_RANDOM = 8,  // one random scroll of the colour written in `code`
};

}  // namespace game::Common

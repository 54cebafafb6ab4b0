#pragma once

#include <string>

#include "game/common/ItemTypeUI.h"

namespace game::Common {

/// A reward item: an amount of one thing given to the player. Black-market
/// offers, daily, VIP and grown gifts and shop offers pay out with it.
class Item {
  public:
    /// Item code for RES, KEY, SCROLL and MAINITEM; for SCROLL_RANDOM the
    /// decimal number of an ItemColor; otherwise a label ("GOLD").
    std::string code;
    ItemTypeUI type = ItemTypeUI::GOLD;
    int number = 0;

    /// Gives `multiple` x `number` of the item to the player of the data
    /// root. SCROLL, SCROLL_RANDOM and MAINITEM give exactly one item
    /// whatever the amount. Items go to the inventory without a free-slot
    /// check (screens check first). Never refuses: amounts are positive.
    void reward(int multiple) const;

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("type", type);
        f("number", number);
    }
};

}  // namespace game::Common

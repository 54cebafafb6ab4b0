#pragma once

#include <string>

#include "game/common/ItemTypeUI.h"

namespace game::Common {

/// A reward item: an amount of one thing given to the player. Black-market
/// offers, daily, VIP and grown gifts and shop offers pay out with it,
/// through the economy (Payout).
class Item {
  public:
    /// Item code for RES, KEY, SCROLL and MAINITEM; for SCROLL_RANDOM the
    /// decimal number of an ItemColor; otherwise a label ("GOLD").
    std::string code;
    ItemTypeUI type = ItemTypeUI::GOLD;
    int number = 0;

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("type", type);
        f("number", number);
    }
};

}  // namespace game::Common

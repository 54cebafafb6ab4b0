#pragma once

#include <string>

#include "game/common/Item.h"
#include "game/event/ShopItemType.h"

namespace game::Event {

/// A reward button's gifts. Only the gift record lives here; the button
/// itself belongs to the event screens.
class GiftSlot {
  public:
    /// The simple gift paid by missions, achievements, video gifts and the
    /// VIP stack-gift button.
    struct Gift {
        std::string code;
        ShopItemType type = ShopItemType::GOLD;
        int number = 0;

        Common::Item asItem() const { return {code, static_cast<Common::ItemTypeUI>(type), number}; }

        template <class F>
        void fields(F& f) {
            f("code", code);
            f("type", type);
            f("number", number);
        }
    };
};

}  // namespace game::Event

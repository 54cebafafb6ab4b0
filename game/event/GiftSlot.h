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

        /// Pays the gift once: currencies to the player, items to the
        /// inventory (one scroll for SCROLL). Same effects as the reward
        /// item of the same kind.
        void reward() const { asItem().reward(1); }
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

#pragma once

#include "game/common/Item.h"
#include "game/event/GiftSlot.h"

namespace game {

class Inventory;
class MainItemsDefine;
class PlayerData;

/// Pays reward items and gifts into the player's record: what black-market
/// offers, daily, VIP, grown and video gifts, missions and achievements give.
class Payout {
  public:
    /// `items`: the catalogue a random scroll is drawn from.
    Payout(PlayerData& player, Inventory& inventory, const MainItemsDefine& items);

    /// Gives `multiple` x the item's number of it. SCROLL, SCROLL_RANDOM and
    /// MAINITEM give exactly one item whatever the amount. Items go to the
    /// inventory without a free-slot check (callers check first). Never
    /// refuses: amounts are positive.
    void pay(const Common::Item& item, int multiple = 1);
    /// Pays a gift once, as the reward item of the same kind.
    void pay(const Event::GiftSlot::Gift& gift) { pay(gift.asItem()); }

  private:
    void payRandomScroll(const std::string& code);

    PlayerData& player_;
    Inventory& inventory_;
    const MainItemsDefine& items_;
};

}  // namespace game

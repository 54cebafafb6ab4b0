#pragma once

#include "game/economy/Payout.h"

namespace game {

class BlackMarketData;
class Inventory;
class MainItemsDefine;
class PlayerData;

/// What the black market takes and gives. Each operation checks first and
/// refuses with a code before it takes or gives anything:
///   "NOT_EXIST"         no offer at that place
///   "SOLD_OUT"          the offer was bought already (also after a restart)
///   "OUT_OF_SLOT"       an item offer and no free slot for it
///   "NOT_ENOUGHT_RUBY"  the price is more than the player has
class MarketPurchase {
  public:
    /// `items`: the catalogue random scrolls are drawn from.
    MarketPurchase(PlayerData& player, Inventory& inventory, BlackMarketData& market,
                   const MainItemsDefine& items);

    /// Buys offer `id` (0..9): pays its price, marks it sold (saved), then
    /// gives it once.
    void buy(int id);
    /// Replaces every offer at once for BlackMarketData::refreshPrice
    /// rubies; the free period restarts from now.
    void refresh();

  private:
    void requireSlot(int id) const;

    PlayerData& player_;
    Inventory& inventory_;
    BlackMarketData& market_;
    Payout payout_;
};

}  // namespace game

#pragma once

#include "game/items/TypeExtend.h"

namespace game {

class AttritionItemInven;
class Inventory;
class MainItemInven;
class MainItemsDefine;
class PlayerData;
class ResourceItemInven;
class ScrollItemInven;

/// What the inventory trades with the player's purse: items sold for their
/// catalogue's sell value in gold, open slots bought for rubies. Each
/// operation checks first and refuses with a code before it takes or gives
/// anything.
class InventoryTrade {
  public:
    InventoryTrade(PlayerData& player, Inventory& inventory, const MainItemsDefine& catalogue);

    // Sells an owned item (see Inventory::removeSold for what goes and the
    // refusals) and pays its sell value in gold, times the amount of a
    // material or key sale. A worn piece leaves its slot with the sale.
    void sell(const MainItemInven& item);
    void sell(const ScrollItemInven& item);
    void sell(const ResourceItemInven& item);
    void sell(const AttritionItemInven& item);

    /// Pays Inventory::getExtendPrice(number) rubies and opens `number`
    /// slots of the kind, up to the grid's size. Refuses with
    /// "INVALID_AMOUNT" for fewer than 1 slot, "MAX_SLOT" when every slot of
    /// the kind is open and "NOT_ENOUGHT_RUBY".
    void buySlot(TypeExtend type, int number);

  private:
    PlayerData& player_;
    Inventory& inventory_;
    const MainItemsDefine& catalogue_;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/menus/inventory/SellPop.h"

namespace game {

class AttritionInfoPop;
class Extend;
class ItemInven;
class MainItemInfoPop;
class NItem;
class ResItemInfoPop;
class ScrollItemInfoPop;

/// Raised after every change of the inventory (the changed item or null);
/// one per game session.
using InventoryRefresh = engine::Signal<const NItem*>;

/// The inventory screen's controller: opens the item popups and the sell
/// confirmation. Its class-wide refresh event tells every inventory view to
/// redraw; views add themselves when enabled and remove themselves when
/// disabled. The scene sets the popups before the first frame.
class InventoryManager : public engine::Component {
  public:
    MainItemInfoPop* mainItemInfoPop = nullptr;
    ResItemInfoPop* resItemInfoPop = nullptr;
    ScrollItemInfoPop* scrollItemInfoPop = nullptr;
    AttritionInfoPop* attrItemInfoPop = nullptr;
    SellPop* sellPop = nullptr;
    Extend* extend = nullptr;  // the slot extension dialog

    /// The manager of the loaded menu, or nullptr.
    static InventoryManager* Instance();

    /// Raised after every inventory change; held by the game session.
    static InventoryRefresh& onRefresh();
    /// Raises onRefresh once with no item. Called after an equip, a sale, a
    /// slot extension and a chest opening.
    static void refresh() { onRefresh()(nullptr); }

    // Show the popup of an owned item; nothing for an item without a code.
    void showMainItemInfoPop(const ItemInven& item);
    void showResItemInfoPop(const ItemInven& item);
    void showScrollItemInfoPop(const ItemInven& item);
    void showAttritionItemInfoPop(const ItemInven& item);
    /// Hands `item` to the sell confirmation and shows it.
    void showSellPop(SellPop::Sale item);

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    static inline InventoryManager* instance = nullptr;
};

}  // namespace game

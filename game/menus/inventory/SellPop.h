#pragma once

#include <string>
#include <variant>

#include "game/items/AttritionItemInven.h"
#include "game/items/MainItemInven.h"
#include "game/items/ResourceItemInven.h"
#include "game/items/ScrollItemInven.h"
#include "game/menus/shell/PopupsBase.h"

namespace engine {
class Text;
}

namespace game {

class InventoryTrade;

/// The sell confirmation: what is sold and the gold it pays, with Sell and
/// Cancel. A piece of equipment or a scroll is sold whole; a material or
/// key sale names the stack's key and how many.
class SellPop : public PopupsBase {
  public:
    using Sale = std::variant<MainItemInven, ScrollItemInven, ResourceItemInven, AttritionItemInven>;

    /// `trade`: the economy's sales, which pay the gold.
    explicit SellPop(InventoryTrade& trade) : trade_(trade) {}

    engine::Text* content = nullptr;  // "Sell 5 x Herbs for 10 gold?"
    Sale item;
    /// The message code of the last refused sale ("NOT_EXIST" when the item
    /// went meanwhile), empty after a sale.
    std::string refusal;

    /// Takes the sale and shows the confirmation.
    void init(Sale sale);
    /// Pays the gold, removes what was sold, refreshes the inventory views
    /// and closes.
    void sell();

  private:
    InventoryTrade& trade_;
};

}  // namespace game

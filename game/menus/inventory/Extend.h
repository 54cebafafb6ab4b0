#pragma once

#include <string>

#include "game/items/TypeExtend.h"
#include "game/menus/shell/PopupsBase.h"

namespace engine {
class Text;
}

namespace game {

class InventoryTrade;

/// The slot extension dialog: 10 more slots of one kind for 80 rubies or
/// 50 more for 300, never past the grid's size.
class Extend : public PopupsBase {
  public:
    /// `trade`: the economy's slot purchases, which take the rubies.
    explicit Extend(InventoryTrade& trade) : trade_(trade) {}

    TypeExtend type = TypeExtend::MAIN;
    engine::Text* content = nullptr;              // "Equipment slots: 19/52"
    engine::GameObject* notEnoughRuby = nullptr;  // the screen's notice
    engine::GameObject* allOpen = nullptr;        // every slot of the kind is open
    /// The message code of the last refused purchase, empty after one.
    std::string refusal;

    /// Which kind to extend (TypeExtend's value); shows the dialog.
    void init(int kind);
    /// Pays and opens `number` slots, refreshes the inventory views and
    /// closes. Too few rubies or nothing left to open: the notice, nothing paid.
    void buySlot(int number);

  private:
    InventoryTrade& trade_;
};

}  // namespace game

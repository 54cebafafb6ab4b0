#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/items/ItemInven.h"
#include "game/items/ItemType.h"
#include "game/items/TypeExtend.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {

/// One grid of the inventory screen, maxSlotMainItem cells: the owned items
/// of its kind, then open cells up to the kind's open-slot count, then
/// locked cells. Equipment shows each piece with its level and an equipped
/// mark; the material grid shows the scrolls first (with the piece each
/// crafts), then the material stacks with their counts; the key grid shows
/// the key stacks. Redraws when enabled and on every inventory refresh.
/// Tapping an item opens its popup, tapping a locked cell the extension.
class ItemGrid : public engine::Component {
  public:
    enum class Kind { Equipment, Materials, Keys };

    /// What a cell holds after a redraw.
    struct Entry {
        ItemType type = ItemType::MAIN;
        ItemInven item;  // empty code: an open or locked cell
        bool locked = false;
        int number = 0;  // a stack's count
    };

    ItemGrid(Kind kind, std::vector<ItemWidgets::ItemCell> cells, std::function<void(TypeExtend)> openExtend)
        : kind_(kind), cells_(std::move(cells)), openExtend_(std::move(openExtend)) {}

    void redraw();
    /// The cell was tapped.
    void tap(size_t index);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void listItems();
    TypeExtend extendType() const;
    Kind kind_;
    std::vector<ItemWidgets::ItemCell> cells_;
    std::function<void(TypeExtend)> openExtend_;
    std::vector<Entry> entries_;
    engine::Connection refreshListener_;  // to InventoryManager::onRefresh while enabled
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "game/items/MainItemType.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {

/// One of the hero's six equipment slots on the inventory screen: the worn
/// piece's picture and level, or the empty slot. Redraws when enabled and
/// on every inventory refresh; tapping opens the worn piece's popup.
class EquippedSlotView : public engine::Component {
  public:
    EquippedSlotView(MainItemType slot, ItemWidgets::ItemCell cell) : slot_(slot), cell_(cell) {}

    void redraw();
    void tap();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    MainItemType slot_;
    ItemWidgets::ItemCell cell_;
    engine::Connection refreshListener_;  // to InventoryManager::onRefresh while enabled
};

}  // namespace game

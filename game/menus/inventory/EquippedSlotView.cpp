/*
 * Keeps one equipment cell in step with what the hero wears. The worn piece is looked up again on
 * each redraw and tap, so the view holds no pointer to it between calls.
 */
#include "game/menus/inventory/EquippedSlotView.h"

#include "engine/ui/Button.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

void EquippedSlotView::redraw() {
    const MainItemInven* worn = DataHolder::Instance()->playerData->getItemByType(slot_);
    if (!worn) {
        cell_.showOpen();
        return;
    }
    cell_.showItem(ItemWidgets::pictureOf(ItemType::MAIN, worn->code), worn->getLevelString());
}

void EquippedSlotView::tap() {
    const MainItemInven* worn = DataHolder::Instance()->playerData->getItemByType(slot_);
    if (auto* manager = InventoryManager::Instance(); worn && manager) manager->showMainItemInfoPop(*worn);
}

void EquippedSlotView::onEnable() {
    refreshListener_ = InventoryManager::onRefresh().add([this](const NItem*) { redraw(); });
    // Catches up with changes made while the view was disabled and not listening.
    redraw();
}

void EquippedSlotView::onDisable() {
    // The listener captures this, so it must not stay connected once the view is gone.
    refreshListener_.disconnect();
}

}  // namespace game

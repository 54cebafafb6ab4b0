/*
 * Holds what the item popups share: init stores the item before drawing, since redraw takes no
 * argument and works from the stored one, and setUI fills the common texts from its definition.
 */
#include "game/menus/inventory/ItemInfoPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/items/NItem.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {

void ItemInfoPop::init(const ItemInven& shown) {
    item = shown;
    redraw();
}

void ItemInfoPop::setUI(const NItem& definition) {
    const engine::Color tint = ItemWidgets::rarityColor(definition.color);
    name->text = definition.name;
    name->color = tint;
    color->text = itemColorName(definition.color);
    color->color = tint;
    sellValue->text = definition.getSellValue();
    des->text = definition.getDes();
}

void ItemInfoPop::onEnable() {
    PopupsBase::onEnable();
    // Popups that do not follow refreshes make no connection here; onDisable calls disconnect
    // either way.
    if (followsRefresh())
        refreshListener_ = InventoryManager::onRefresh().add([this](const NItem*) { redraw(); });
}

void ItemInfoPop::onDisable() {
    refreshListener_.disconnect();
}

void ItemInfoPop::hide() {
    if (parrent) parrent->setActive(false);
}

}  // namespace game

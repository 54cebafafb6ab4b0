/*
 * Fills the equipment popup from two sources: the definition, found by item code, gives name, slot
 * and options, while the owned piece, found by key, gives the level. Equipping changes PlayerData
 * and then refreshes the inventory, which brings control back to redraw for the new button text.
 * Selling passes the piece on to the sell confirmation.
 */
#include "game/menus/inventory/MainItemInfoPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

// Looked up afresh on each call instead of being cached, so a piece that has left the inventory
// comes back as null.
MainItemInven* MainItemInfoPop::owned() const {
    return DataHolder::Instance()->inventory->getMainItemByKey(item.key);
}

void MainItemInfoPop::redraw() {
    auto* data = DataHolder::Instance();
    const MainItem* definition = data->mainItemsDefine->getMainByCode(item.code);
    const MainItemInven* piece = owned();
    if (!definition || !piece) return;
    setUI(*definition);
    icon->sprite = ItemWidgets::pictureOf(ItemType::MAIN, item.code);
    name->text = definition->name + "  " + piece->getLevelString();
    for (size_t i = 0; i < opDes.size(); ++i) {
        const bool has = i < definition->optionItem.size();
        opDes[i]->gameObject().setActive(has);
        if (has) opDes[i]->text = definition->optionItem[i].getOpDesRichText(piece->level);
    }
    const bool worn = data->playerData->isEquipped(definition->itemType, item.key);
    equippText->text = worn ? "UnEquip" : "Equip";
}

void MainItemInfoPop::equipOnclick() {
    auto* data = DataHolder::Instance();
    const MainItem* definition = data->mainItemsDefine->getMainByCode(item.code);
    if (!definition || !owned()) return;
    PlayerData& player = *data->playerData;
    // The key is compared as well as the slot, so another piece worn in the same slot is replaced,
    // not taken off.
    if (player.isEquipped(definition->itemType, item.key))
        player.UnEquippItem(definition->itemType);
    else
        player.equippItem(definition->itemType, item.key);
    InventoryManager::refresh();
}

void MainItemInfoPop::sell() {
    const MainItemInven* piece = owned();
    if (!piece) return;
    hide();
    if (auto* manager = InventoryManager::Instance()) manager->showSellPop(*piece);
}

}  // namespace game

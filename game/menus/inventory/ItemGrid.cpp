/*
 * Fills an inventory grid from the owned items and routes the taps on its cells. A redraw rebuilds
 * entries_ from scratch, owned items first and padding after, then paints cell i from entry i. A
 * tap reads the same list by the same index, so what is drawn and what a press opens stay in step.
 * While enabled, the grid also redraws on the manager's refresh signal.
 */
#include "game/menus/inventory/ItemGrid.h"

#include "engine/core/GameObject.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

template <class Record>
ItemGrid::Entry entryOf(ItemType type, const Record& record) {
    ItemGrid::Entry entry{type, ItemInven{record.code, record.key}, false, 0};
    // A record type without a number member keeps the count 0. The test is made at compile time,
    // so one template serves single items and stacks.
    if constexpr (requires { record.number; }) entry.number = record.number;
    return entry;
}

}  // namespace

TypeExtend ItemGrid::extendType() const {
    switch (kind_) {
        case Kind::Equipment:
            return TypeExtend::MAIN;
        case Kind::Materials:
            return TypeExtend::MATERIAL;
        case Kind::Keys:
            return TypeExtend::ATTRITION;
    }
    return TypeExtend::MAIN;
}

// Only appends, so redraw has to clear entries_ first. The order of the loops is the order of the
// cells.
void ItemGrid::listItems() {
    const Inventory& inventory = *DataHolder::Instance()->inventory;
    switch (kind_) {
        case Kind::Equipment:
            for (const auto& piece : inventory.mainItems) entries_.push_back(entryOf(ItemType::MAIN, piece));
            break;
        case Kind::Materials:
            for (const auto& scroll : inventory.scrollItems)
                entries_.push_back(entryOf(ItemType::SCROLL, scroll));
            for (const auto& stack : inventory.resourceItems)
                entries_.push_back(entryOf(ItemType::RES, stack));
            break;
        case Kind::Keys:
            for (const auto& stack : inventory.attritionItems)
                entries_.push_back(entryOf(ItemType::ATTRITION, stack));
            break;
    }
}

void ItemGrid::redraw() {
    auto* data = DataHolder::Instance();
    const Inventory& inventory = *data->inventory;
    entries_.clear();
    listItems();
    const size_t owned = entries_.size();
    // Negative counts become 0 before the cast; as size_t, -1 would be a huge number and the
    // filling loop below would run on.
    const auto open = static_cast<size_t>(std::max(inventory.getOpenSlots(extendType()), 0));
    const auto total = static_cast<size_t>(std::max(inventory.maxSlotMainItem, 0));
    // With 3 items, 20 open slots and 52 cells, entries 3 to 19 are open and 20 to 51 locked.
    while (entries_.size() < total)
        entries_.push_back({ItemType::MAIN, {}, entries_.size() >= std::max(open, owned), 0});

    for (size_t i = 0; i < cells_.size(); ++i) {
        ItemWidgets::ItemCell& cell = cells_[i];
        if (i >= entries_.size()) {
            cell.hide();
            continue;
        }
        const Entry& e = entries_[i];
        if (e.item.code.empty()) {
            e.locked ? cell.showLocked() : cell.showOpen();
            continue;
        }
        const auto picture = ItemWidgets::pictureOf(e.type, e.item.code);
        if (e.type == ItemType::MAIN) {
            const MainItemInven* piece = inventory.getMainItemByKey(e.item.key);
            const MainItem* definition = data->mainItemsDefine->getMainByCode(e.item.code);
            cell.showItem(picture, piece ? piece->getLevelString() : "");
            // A code without a definition has no slot to compare with, so its mark is off.
            cell.equipped->setActive(definition &&
                                     data->playerData->isEquipped(definition->itemType, e.item.key));
        } else if (e.type == ItemType::SCROLL) {
            const ScrollItem* recipe = data->mainItemsDefine->getScrollByCode(e.item.code);
            cell.showItem(
                picture, "",
                recipe ? ItemWidgets::pictureOf(ItemType::MAIN, recipe->codeProduct) : engine::SpriteRef{});
        } else {
            cell.showItem(picture, std::to_string(e.number));
        }
    }
}

void ItemGrid::tap(size_t index) {
    if (index >= entries_.size()) return;
    const Entry& e = entries_[index];
    // Locked cells have an empty code too, so this test must come before the one that ignores
    // empty cells.
    if (e.locked) {
        openExtend_(extendType());
        return;
    }
    auto* manager = InventoryManager::Instance();
    if (e.item.code.empty() || !manager) return;
    switch (e.type) {
        case ItemType::MAIN:
            manager->showMainItemInfoPop(e.item);
            break;
        case ItemType::SCROLL:
            manager->showScrollItemInfoPop(e.item);
            break;
        case ItemType::RES:
            manager->showResItemInfoPop(e.item);
            break;
        case ItemType::ATTRITION:
            manager->showAttritionItemInfoPop(e.item);
            break;
    }
}

void ItemGrid::onEnable() {
    // Refreshes sent while the grid was disabled did not reach it, hence the redraw along with the
    // new connection.
    refreshListener_ = InventoryManager::onRefresh().add([this](const NItem*) { redraw(); });
    redraw();
}

void ItemGrid::onDisable() {
    refreshListener_.disconnect();
}

}  // namespace game

/*
 * Runs the dialog that sells more inventory slots. init must come before buySlot, because the
 * purchase uses the kind it stored. InventoryTrade does the buying and refuses by throwing a
 * GameError, whose code decides which panel appears.
 */
#include "game/menus/inventory/Extend.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/economy/InventoryTrade.h"
#include "game/items/Inventory.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

const char* kindName(TypeExtend type) {
    switch (type) {
        case TypeExtend::MAIN:
            return "Equipment";
        case TypeExtend::MATERIAL:
            return "Material";
        case TypeExtend::ATTRITION:
            return "Key";
    }
    // A number that matches no kind, which the cast in init lets through, gets an empty name.
    return "";
}

}  // namespace

void Extend::init(int kind) {
    type = static_cast<TypeExtend>(kind);
    const Inventory& inventory = *DataHolder::Instance()->inventory;
    content->text = std::string(kindName(type)) + " slots: " + std::to_string(inventory.getOpenSlots(type)) +
                    "/" + std::to_string(inventory.maxSlotMainItem);
    if (parrent) parrent->setActive(true);
}

void Extend::buySlot(int number) {
    // Cleared first, so a successful purchase does not keep the code of an earlier refusal.
    refusal.clear();
    try {
        trade_.buySlot(type, number);
    } catch (const GameError& e) {
        refusal = e.code();
        // The spelling must match the thrown code exactly; any other code shows the allOpen panel.
        if (refusal == "NOT_ENOUGHT_RUBY")
            ItemWidgets::showNotice(
                *notEnoughRuby,
                "You need " + std::to_string(Inventory::getExtendPrice(number)) + " rubies for these slots.");
        else
            allOpen->setActive(true);
        return;
    }
    // Only a completed purchase gets here; a refusal returns earlier and leaves the dialog open.
    InventoryManager::refresh();
    onClose();
}

}  // namespace game

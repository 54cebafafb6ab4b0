/*
 * Lets the player choose how many units of a stack to sell and passes that amount to the sell
 * confirmation. redraw resets the choice to one, the slider callback updates it, and sell builds a
 * sale record from it. Subclasses supply kind(), which selects the inventory lookup, the
 * definition and the record type.
 */
#include "game/menus/inventory/StackItemInfoPop.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/root/DataHolder.h"

namespace game {

int StackItemInfoPop::stackSize() const {
    Inventory& inventory = *DataHolder::Instance()->inventory;
    if (kind() == ItemType::RES) {
        const ResourceItemInven* stack = inventory.getResbyKey(item.key);
        return stack ? stack->number : 0;
    }
    const AttritionItemInven* stack = inventory.getAttbyKey(item.key);
    return stack ? stack->number : 0;
}

int StackItemInfoPop::unitPrice() const {
    const NItem* definition = DataHolder::Instance()->mainItemsDefine->getByCode(kind(), item.code);
    return definition ? definition->sellValue : 0;
}

void StackItemInfoPop::redraw() {
    const NItem* definition = DataHolder::Instance()->mainItemsDefine->getByCode(kind(), item.code);
    if (!definition) return;
    setUI(*definition);
    icon->sprite = ItemWidgets::pictureOf(kind(), item.code);
    const int size = stackSize();
    sellNumber = 1;
    numberSellText->text = "1/" + std::to_string(size);
    sellSlider->minValue = 1;
    // A missing stack still gets the valid range 1 to 1.
    sellSlider->maxValue = static_cast<float>(std::max(size, 1));
    // Set without notifying, so onSellSliderChange does not run from here.
    sellSlider->setValueWithoutNotify(1);
}

void StackItemInfoPop::onSellSliderChange(float value) {
    const int size = stackSize();
    // With 12 units, 3.9 becomes 3 and 20 becomes 12. The upper bound is raised to at least 1
    // because std::clamp requires it not to be below the lower one.
    sellNumber = std::clamp(static_cast<int>(value), 1, std::max(size, 1));
    numberSellText->text = std::to_string(sellNumber) + "/" + std::to_string(size);
    sellValue->text = "Sell for :" + std::to_string(unitPrice() * sellNumber);
}

void StackItemInfoPop::sell() {
    if (stackSize() == 0) return;
    hide();
    auto* manager = InventoryManager::Instance();
    if (!manager) return;
    if (kind() == ItemType::RES)
        manager->showSellPop(ItemFactory::makeASellRes(item.key, item.code, sellNumber));
    else
        manager->showSellPop(ItemFactory::makeASellAtt(item.key, item.code, sellNumber));
}

}  // namespace game

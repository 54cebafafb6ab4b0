/*
 * Builds one scroll row of the loot list and later fills it. The row starts as a LootCell frame,
 * gets two stacked pictures and a label, and stays blank until onShow looks the scroll's code up
 * in the shared item catalogue.
 */
#include "game/battle/drops/ItemEat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/DropIcons.h"
#include "game/battle/drops/LootCell.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ScrollItem.h"
#include "game/root/DataHolder.h"

namespace game {

ItemEat& ItemEat::create(engine::GameObject& parent) {
    auto& row = LootCell::create(parent, "ItemEat");
    auto& self = row.addComponent<ItemEat>();
    auto picture = [&row](const char* name, float size) {
        auto& child = row.createChild(name);
        child.addComponent<engine::RectTransform>().place({0.5f, 0.f}, {0, 34}, {size, size});
        return &child.addComponent<engine::Image>();
    };
    // Both pictures share one centre, so the 44-unit one leaves a rim of 10 units of the 64-unit
    // one visible on each side.
    self.imgColor = picture("imgColor", 64);
    self.imgItem = picture("imgItem", 44);
    self.nameItem = &LootCell::addName(row);
    return self;
}

void ItemEat::onShow(const std::string& codeItem) {
    DataHolder* data = DataHolder::Instance();
    const ScrollItem* scroll =
        data && data->mainItemsDefine ? data->mainItemsDefine->getScrollByCode(codeItem) : nullptr;
    // A found scroll also proves that `data` and its catalogue exist, which the product lookup
    // below relies on.
    if (!scroll) return;
    if (imgItem) imgItem->sprite = DropIcons::sprite(scroll->productIcon);
    if (imgColor) imgColor->sprite = DropIcons::sprite(scroll->icon);
    // Named by the equipment it makes, as the pre-play sheet names its drops.
    const MainItem* product = data->mainItemsDefine->getMainByCode(scroll->codeProduct);
    if (nameItem) nameItem->text = product ? product->name : scroll->name;
}

}  // namespace game

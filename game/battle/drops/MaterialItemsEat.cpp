/*
 * Builds one material row of the loot list and fills it on request. create() adds a picture, an
 * amount and a name to a LootCell frame, and show() writes the catalogue's data and the amount
 * into them.
 */
#include "game/battle/drops/MaterialItemsEat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/DropIcons.h"
#include "game/battle/drops/LootCell.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ResourceItem.h"
#include "game/root/DataHolder.h"

namespace game {

MaterialItemsEat& MaterialItemsEat::create(engine::GameObject& parent) {
    auto& row = LootCell::create(parent, "MaterialItemsEat");
    auto& self = row.addComponent<MaterialItemsEat>();
    auto& picture = row.createChild("img");
    // The picture spans -46 to 10 around the cell's middle and the amount 10 to 70, so they meet
    // without overlapping.
    picture.addComponent<engine::RectTransform>().place({0.5f, 0.f}, {-18, 32}, {56, 56});
    self.img = &picture.addComponent<engine::Image>();
    auto& amount = row.createChild("numItems");
    amount.addComponent<engine::RectTransform>().place({0.5f, 0.f}, {40, 32}, {60, 40});
    self.numItems = &amount.addComponent<engine::Text>();
    self.numItems->fontSize = 24;
    self.numItems->bold = true;
    self.numItems->alignment = engine::TextAnchor::MiddleLeft;
    self.nameItem = &LootCell::addName(row);
    return self;
}

void MaterialItemsEat::show(int index, int num) {
    DataHolder* data = DataHolder::Instance();
    const auto* catalogue = data ? data->mainItemsDefine : nullptr;
    // With 12 materials, indexes 0 to 11 pass. For another index, or without a catalogue, picture
    // and name stay as they were, and the amount is still written.
    if (catalogue && index >= 0 && index < static_cast<int>(catalogue->resourceItem.size())) {
        const ResourceItem& material = catalogue->resourceItem[static_cast<size_t>(index)];
        if (img) img->sprite = DropIcons::sprite(material.icon);
        if (nameItem) nameItem->text = material.name;
    }
    if (numItems) numItems->text = "+" + std::to_string(num);
}

}  // namespace game

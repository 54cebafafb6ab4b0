#include "game/battle/drops/MaterialItemsEat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/DropIcons.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ResourceItem.h"
#include "game/root/DataHolder.h"

namespace game {

MaterialItemsEat& MaterialItemsEat::create(engine::GameObject& parent) {
    auto& row = parent.createChild("MaterialItemsEat");
    row.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {96, 96});
    auto& self = row.addComponent<MaterialItemsEat>();
    auto& picture = row.createChild("img");
    picture.addComponent<engine::RectTransform>().place({0.5f, 0.6f}, {0, 0}, {64, 64});
    self.img = &picture.addComponent<engine::Image>();
    auto& amount = row.createChild("numItems");
    amount.addComponent<engine::RectTransform>().place({0.5f, 0.0f}, {0, 14}, {96, 28});
    self.numItems = &amount.addComponent<engine::Text>();
    self.numItems->fontSize = 22;
    self.numItems->alignment = engine::TextAnchor::MiddleCenter;
    return self;
}

void MaterialItemsEat::show(int index, int num) {
    DataHolder* data = DataHolder::Instance();
    const auto* catalogue = data ? data->mainItemsDefine : nullptr;
    if (img && catalogue && index >= 0 && index < static_cast<int>(catalogue->resourceItem.size()))
        img->sprite = DropIcons::sprite(catalogue->resourceItem[static_cast<size_t>(index)].icon);
    if (numItems) numItems->text = "+" + std::to_string(num);
}

}  // namespace game

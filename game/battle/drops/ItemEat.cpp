#include "game/battle/drops/ItemEat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/drops/DropIcons.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ScrollItem.h"
#include "game/root/DataHolder.h"

namespace game {

ItemEat& ItemEat::create(engine::GameObject& parent) {
    auto& row = parent.createChild("ItemEat");
    row.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {96, 96});
    auto& self = row.addComponent<ItemEat>();
    auto picture = [&row](const char* name, float size) {
        auto& child = row.createChild(name);
        child.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {size, size});
        return &child.addComponent<engine::Image>();
    };
    self.imgColor = picture("imgColor", 88);
    self.imgItem = picture("imgItem", 60);
    return self;
}

void ItemEat::onShow(const std::string& codeItem) {
    DataHolder* data = DataHolder::Instance();
    const ScrollItem* scroll =
        data && data->mainItemsDefine ? data->mainItemsDefine->getScrollByCode(codeItem) : nullptr;
    if (!scroll) return;
    if (imgItem) imgItem->sprite = DropIcons::sprite(scroll->productIcon);
    if (imgColor) imgColor->sprite = DropIcons::sprite(scroll->icon);
}

}  // namespace game

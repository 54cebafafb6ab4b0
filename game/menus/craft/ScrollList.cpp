/*
 * Fills a fixed set of cells with the player's owned scrolls or material stacks and tells the
 * crafting panel which scroll is picked. Each change goes through a full redraw, which rebuilds
 * the key list that taps look up, so cell and key positions stay in step. While the component is
 * enabled, a refresh of the panel runs the same redraw.
 */
#include "game/menus/craft/ScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/craft/CrafItem.h"
#include "game/root/DataHolder.h"

namespace game {

void ScrollList::setMode(Mode mode) {
    mode_ = mode;
    redraw();
}

void ScrollList::redraw() {
    auto* data = DataHolder::Instance();
    Inventory& inventory = *data->inventory;
    inventory.clearResList();
    keys_.clear();
    size_t used = 0;
    if (mode_ == Mode::Materials) {
        for (const auto& stack : inventory.resourceItems) {
            // Entries beyond the last cell are not listed.
            if (used >= cells_.size()) break;
            cells_[used].showItem(ItemWidgets::pictureOf(ItemType::RES, stack.code),
                                  std::to_string(stack.number));
            cells_[used++].button->interactable = false;
        }
    } else {
        for (const auto& scroll : inventory.scrollItems) {
            if (used >= cells_.size()) break;
            const ScrollItem* recipe = data->mainItemsDefine->getScrollByCode(scroll.code);
            cells_[used++].showItem(
                ItemWidgets::pictureOf(ItemType::SCROLL, scroll.code), "",
                recipe ? ItemWidgets::pictureOf(ItemType::MAIN, recipe->codeProduct) : engine::SpriteRef{});
            // Material mode adds no keys, so the list stays empty there.
            keys_.push_back(scroll.key);
        }
    }
    for (size_t i = used; i < cells_.size(); ++i) cells_[i].hide();
    fitRows(used);
    // A redraw drops any earlier selection and goes back to the first scroll.
    if (mode_ == Mode::Scrolls)
        panel_.onClickToAScroll(keys_.empty() ? nullptr : inventory.getScrollByKey(keys_[0]));
}

void ScrollList::fitRows(size_t used) {
    const auto columns = static_cast<size_t>(rows_.columns);
    // Rounds up to whole rows: 9 items in 4 columns give (9 + 3) / 4 = 3 rows, and no items give
    // height 0. The column count must not be 0.
    const float height = static_cast<float>((used + columns - 1) / columns) * rows_.rowStep;
    rows_.view->content->sizeDelta.y = height;
    // The content may just have become shorter, so the scroll position is clamped after the new
    // height is set.
    rows_.view->clamp();
    rows_.moreHint->setActive(height > rows_.view->viewport->sizeDelta.y);
}

void ScrollList::tap(size_t index) {
    if (mode_ != Mode::Scrolls || index >= keys_.size()) return;
    panel_.onClickToAScroll(DataHolder::Instance()->inventory->getScrollByKey(keys_[index]));
}

void ScrollList::onEnable() {
    refreshListener_ = panel_.onRefresh.add([this] { redraw(); });
    redraw();
}

void ScrollList::onDisable() {
    refreshListener_.disconnect();
}

}  // namespace game

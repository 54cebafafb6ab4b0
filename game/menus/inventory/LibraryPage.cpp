/*
 * Shows the catalogue items of one kind as a grid, with the chosen one described in a detail
 * panel. Enabling the page refills the cells and selects the first item again, so an earlier
 * choice is not kept. select() then frames the cell and rewrites the panel from the catalogue.
 */
#include "game/menus/inventory/LibraryPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/MainItemsDefine.h"
#include "game/root/DataHolder.h"

namespace game {

// Codes and cells are paired by index, so there must be at least as many cells as codes; spare
// cells are hidden.
LibraryPage::LibraryPage(ItemType kind, std::vector<std::string> codes,
                         std::vector<ItemWidgets::ItemCell> cells, engine::GameObject& highlight,
                         Detail detail)
    : kind_(kind),
      codes_(std::move(codes)),
      cells_(std::move(cells)),
      highlight_(highlight),
      detail_(std::move(detail)) {}

void LibraryPage::onEnable() {
    for (size_t i = 0; i < cells_.size(); ++i)
        i < codes_.size() ? cells_[i].showItem(ItemWidgets::pictureOf(kind_, codes_[i]), "")
                          : cells_[i].hide();
    select(0);
}

namespace {
// The highlight shows this far around the chosen cell, in the gap between
// cells.
constexpr float highlightRim = 3;
}  // namespace

void LibraryPage::select(size_t index) {
    if (index >= codes_.size()) return;
    const engine::UiRect cell = cells_[index].object().getComponent<engine::RectTransform>()->rect();
    const engine::UiRect parent = highlight_.parent()->getComponent<engine::RectTransform>()->rect();
    // The position is taken relative to the highlight's parent. A 96-pixel cell at (120, 200)
    // under a parent at (100, 150) puts the highlight at (17, 47), 102 across.
    highlight_.getComponent<engine::RectTransform>()->place(
        {0, 0}, {cell.x - parent.x - highlightRim, cell.y - parent.y - highlightRim},
        {cell.w + 2 * highlightRim, cell.h + 2 * highlightRim}, {0, 0});
    const MainItemsDefine& items = *DataHolder::Instance()->mainItemsDefine;
    const NItem* definition = items.getByCode(kind_, codes_[index]);
    if (!definition) return;
    detail_.icon->sprite = ItemWidgets::pictureOf(kind_, codes_[index]);
    detail_.name->text = definition->name;
    detail_.name->color = detail_.color->color = ItemWidgets::rarityColor(definition->color);
    detail_.color->text = itemColorName(definition->color);
    detail_.des->text = definition->getDes();
    const MainItem* piece = kind_ == ItemType::MAIN ? items.getMainByCode(codes_[index]) : nullptr;
    // Only equipment has option lines; lines beyond the piece's own options are hidden, so none
    // remain from the previous item.
    for (size_t i = 0; i < detail_.options.size(); ++i) {
        const bool has = piece && i < piece->optionItem.size();
        detail_.options[i]->gameObject().setActive(has);
        if (has) detail_.options[i]->text = piece->optionItem[i].getOpDesRichText(0);
    }
}

}  // namespace game

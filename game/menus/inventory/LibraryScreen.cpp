/*
 * Assembles the library's object tree: one detail panel, two pages of clickable cells and the tabs
 * that switch between them. The item definitions are reduced to code lists, and a position in such
 * a list, the cell built for it and the index given to LibraryPage::select all mean the same
 * entry. The detail panel has to exist before the pages, because both receive pointers to its
 * widgets and write into the same ones.
 */
#include "game/menus/inventory/LibraryScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/LibraryPage.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// The cells stand a fingertip and a little apart, as in the inventory.
constexpr int columns = 8;
// The difference of 6 leaves a margin of 3 on each side of a cell, where the step-sized highlight
// shows as a frame.
constexpr float step = readable::minTouchSize + 2, cellSize = step - 6;
constexpr float tabsTop = 106, pageTop = 175;

LibraryPage::Detail buildDetail(GameObject& root) {
    auto& panel = ui::panel(root, "Detail", {780, tabsTop, 480, 606}, Color{30, 36, 58, 255}).gameObject();
    LibraryPage::Detail d;
    d.icon = &ui::node(panel, "Icon", {160, 20, 140, 140}).addComponent<engine::Image>();
    d.icon->raycastTarget = false;
    d.name = &ui::label(panel, "Name", {20, 170, 440, 44}, "", 28);
    d.name->bold = true;
    d.color = &ui::label(panel, "Rarity", {20, 214, 440, 32}, "", 24);
    d.des = &ItemWidgets::addParagraph(panel, "Description", {20, 256, 440, 80}, 24);
    for (int i = 0; i < 4; ++i)
        d.options.push_back(&ui::label(panel, "Option" + std::to_string(i + 1), {20, 346 + i * 40.f, 440, 38},
                                       "", 22, TextAnchor::MiddleLeft));
    return d;
}

template <class List>
std::vector<std::string> codesOf(const List& list) {
    std::vector<std::string> codes;
    for (const auto& entry : list) codes.push_back(entry.code);
    return codes;
}

GameObject& buildPage(GameObject& root, const std::string& name, ItemType kind,
                      std::vector<std::string> codes, const LibraryPage::Detail& detail) {
    auto& page = ui::node(root, name, {20, pageTop, columns * step, 6 * step});
    auto& highlight = ui::panel(page, "Highlight", {0, 0, step, step}, Color{255, 214, 80, 255});
    highlight.raycastTarget = false;
    std::vector<ItemWidgets::ItemCell> cells;
    const size_t count = codes.size();
    const float inset = (step - cellSize) / 2;
    // Cells fill row by row: with 8 columns, entry 10 lands in column 2 of row 1.
    for (size_t i = 0; i < count; ++i)
        cells.push_back(
            ItemWidgets::addCell(page, "Cell" + std::to_string(i),
                                 {static_cast<float>(i % columns) * step + inset,
                                  static_cast<float>(i / columns) * step + inset, cellSize, cellSize}));
    // The codes are finished with here and can be moved, but the cells are passed as a copy
    // because the loop below still needs them.
    auto& library =
        page.addComponent<LibraryPage>(kind, std::move(codes), cells, highlight.gameObject(), detail);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i].button->whenClicked([&library, i] { library.select(i); });
    return page;
}

}  // namespace

void buildLibraryScreen(GameObject& root) {
    ItemWidgets::dressScreen(root, "ITEM LIBRARY");
    const auto detail = buildDetail(root);
    const MainItemsDefine& items = *DataHolder::Instance()->mainItemsDefine;
    GameObject* pages[] = {
        &buildPage(root, "EquipmentPage", ItemType::MAIN, codesOf(items.mainItem), detail),
        &buildPage(root, "MaterialPage", ItemType::RES, codesOf(items.resourceItem), detail)};
    pages[1]->setActive(false);
    auto& tabs = ui::node(root, "Tabs", {20, tabsTop, 740, 52});
    // The lambda copies the array of page pointers, since the local array is gone once this
    // function returns. Enabling a page makes it show its entry 0, which replaces what the other
    // page left in the shared panel.
    ItemWidgets::addTabs(tabs, {"Equipment", "Materials"}, 240, [pages](int i) {
        pages[0]->setActive(i == 0);
        pages[1]->setActive(i == 1);
    });
}

}  // namespace game

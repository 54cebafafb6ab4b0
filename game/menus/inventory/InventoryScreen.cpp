/*
 * Lays out the inventory screen under one root object and wires its buttons. The screen is dressed
 * first, then gets its InventoryManager, the hero panel with the worn slots, and three grids
 * behind tabs. One grid is shown at a time: the tabs switch between them, and the + SLOTS button
 * works out which one is active. The slot extension popup is reached through the manager at the
 * moment of a press, because it is built separately and its pointer may still be null here.
 * DataHolder and its inventory must exist before building, as the number of cells comes from them.
 */
#include "game/menus/inventory/InventoryScreen.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemType.h"
#include "game/menus/counters/Counter.h"
#include "game/menus/inventory/EquippedSlotView.h"
#include "game/menus/inventory/Extend.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemGrid.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Cells stand a fingertip and a little apart, so a press between two of them
// presses neither by mistake: nine columns of six rows hold every cell.
constexpr int gridColumns = 9;
constexpr float cellStep = readable::minTouchSize + 2;
// The drawn cell is 6 smaller than its step, so cellInset comes to 3 on each side and neighbouring
// cells stay 6 apart.
constexpr float cellSize = cellStep - 6;
constexpr int gridRows = 6;
constexpr float cellInset = (cellStep - cellSize) / 2;
// The tabs sit below the title bar buttons' fingertip areas, the grid below
// the tabs' own, its last row ending with the hero's panel.
constexpr float tabsTop = 106, contentBottom = 712;
// Counted up from the bottom: six steps below gridTop lies 715, and the last row ends its inset of
// 3 above that, at 712.
constexpr float gridTop = contentBottom + cellInset - gridRows * cellStep;
// The layout has 9 times 6, so 54 places; raising gridCells beyond that stops the build until the
// rows or columns grow too.
static_assert(gridColumns * gridRows >= Inventory::gridCells);
const Color actionColor{63, 127, 191, 255};

/// The six slots in the order the hero wears them, left to right, top down.
constexpr std::array<MainItemType, 6> slotOrder = {MainItemType::ARMOR,  MainItemType::PANTS,
                                                   MainItemType::SHOE,   MainItemType::RING,
                                                   MainItemType::AMULET, MainItemType::GLOVER};

void buildHero(GameObject& root, const InventoryLinks& links) {
    auto& hero = ui::panel(root, "Hero", {20, tabsTop, 400, contentBottom - tabsTop}, Color{30, 36, 58, 255})
                     .gameObject();
    ui::label(hero, "Caption", {20, 8, 360, 40}, "Equipped", 28, TextAnchor::MiddleLeft).bold = true;
    for (size_t i = 0; i < slotOrder.size(); ++i) {
        const std::string name = mainItemTypeNames()[static_cast<int>(slotOrder[i])];
        // Three slots to a row: AMULET has index 4, which is column 1 of row 1, so it lands at x
        // 148 and y 206.
        const float x = 24 + static_cast<float>(i % 3) * 124, y = 56 + static_cast<float>(i / 3) * 150;
        auto cell = ItemWidgets::addCell(hero, name, {x, y, 110, 110});
        ui::label(hero, name + "Name", {x - 6, y + 112, 122, 30}, name, readable::minFontSize,
                  TextAnchor::MiddleCenter, Color{190, 196, 220, 255});
        auto& view = cell.object().addComponent<EquippedSlotView>(slotOrder[i], cell);
        cell.button->whenClicked([&view] { view.tap(); });
    }
    const char* stats[][2] = {{"hp", "HP"}, {"atk", "ATK"}, {"def", "DEF"}};
    for (int i = 0; i < 3; ++i) {
        const float x = 24 + i * 124.f;
        ui::label(hero, std::string(stats[i][1]) + "Name", {x, 354, 116, 28}, stats[i][1],
                  readable::minFontSize, TextAnchor::MiddleCenter, Color{190, 196, 220, 255});
        ui::label(hero, stats[i][0], {x, 382, 116, 40}, "", 28).gameObject().addComponent<Counter>();
    }
    // Two buttons a fingertip apart, centre to centre.
    auto& upgrade = ui::button(hero, "Upgrade", {24, 434, 352, 72}, "UPGRADE GEAR", actionColor, 26);
    upgrade.whenClicked(links.upgrade);
    // The handler copies links, because the reference ends with the building while the button
    // lives on. A null scroll leaves the choice to the crafting screen, which takes the first.
    ui::button(hero, "Craft", {24, 434 + readable::minTouchSize, 352, 72}, "CRAFT", Color{60, 157, 91, 255},
               26)
        .whenClicked([links] { links.craft(nullptr); });
}

ItemGrid& buildGrid(GameObject& root, const std::string& name, ItemGrid::Kind kind,
                    InventoryManager& manager) {
    auto& area = ui::node(root, name, {440, gridTop, gridColumns * cellStep, gridRows * cellStep});
    std::vector<ItemWidgets::ItemCell> cells;
    for (int i = 0; i < DataHolder::Instance()->inventory->maxSlotMainItem; ++i) {
        const float x = static_cast<float>(i % gridColumns) * cellStep + cellInset,
                    y = static_cast<float>(i / gridColumns) * cellStep + cellInset;
        cells.push_back(ItemWidgets::addCell(area, "Cell" + std::to_string(i), {x, y, cellSize, cellSize}));
    }
    auto& grid = area.addComponent<ItemGrid>(kind, cells, [&manager](TypeExtend type) {
        if (manager.extend) manager.extend->init(static_cast<int>(type));
    });
    // Cell i shows the grid's entry i, so the index is captured by value. The grid was given its
    // own copy of the cells, which leaves this vector usable here.
    for (size_t i = 0; i < cells.size(); ++i) cells[i].button->whenClicked([&grid, i] { grid.tap(i); });
    return grid;
}

void buildTabs(GameObject& root, InventoryManager& manager) {
    auto& tabs = ui::node(root, "Tabs", {440, tabsTop, 820, 52});
    const ItemGrid::Kind kinds[] = {ItemGrid::Kind::Equipment, ItemGrid::Kind::Materials,
                                    ItemGrid::Kind::Keys};
    const std::vector<std::string> names = {"Equipment", "Materials", "Keys"};
    std::vector<GameObject*> grids;
    for (int i = 0; i < 3; ++i) grids.push_back(&buildGrid(root, names[i], kinds[i], manager).gameObject());
    grids[1]->setActive(false);
    grids[2]->setActive(false);
    // The callback copies the list of pointers, since the local vector is gone by the time a tab
    // is pressed.
    ItemWidgets::addTabs(tabs, names, 190, [grids](int i) {
        for (int k = 0; k < 3; ++k) grids[k]->setActive(k == i);
    });
    auto& extend = ui::button(tabs, "Extend", {630, 0, 190, 52}, "+ SLOTS", Color{200, 80, 160, 255}, 24);
    extend.whenClicked([grids, &manager] {
        // Stops at the first active grid, so with Materials shown it gives 1. The third grid is
        // not tested: 2 is what remains when the first two are hidden.
        int shown = 0;
        while (shown < 2 && !grids[shown]->activeSelf()) ++shown;
        if (manager.extend) manager.extend->init(shown);  // the tab order is TypeExtend's
    });
}

}  // namespace

InventoryManager& buildInventoryScreen(GameObject& root, InventoryLinks links) {
    ItemWidgets::dressScreen(root, "INVENTORY");
    // The manager has to exist before the tabs and grids, whose handlers hold a reference to it.
    auto& manager = root.addComponent<InventoryManager>();
    // TitleBar is looked up under root, so this must follow dressScreen.
    ui::button(*root.find("TitleBar"), "Library", ItemWidgets::titleButtonRect(1080, 180), "LIBRARY",
               actionColor, 24)
        .whenClicked(links.library);
    buildHero(root, links);
    buildTabs(root, manager);
    return manager;
}

}  // namespace game

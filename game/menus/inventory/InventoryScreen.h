#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class InventoryManager;
class InventoryTrade;
class ItemInven;

/// Where the inventory screen leads: the screens it opens.
struct InventoryLinks {
    std::function<void()> upgrade;  // opens the upgrade screen
    std::function<void()> library;  // opens the item library
    /// Opens the crafting screen, with an owned scroll selected (or the first).
    std::function<void(const ItemInven* scroll)> craft;
};

/// Builds the inventory screen in `root` (an empty, hidden full-screen
/// object "Inventory" under the menu's canvas root) and the InventoryManager
/// that drives it. Opening the screen is activating its root. Object paths
/// from the canvas root:
///   Inventory/TitleBar/Back, Inventory/TitleBar/Library
///   Inventory/Hero/ARMOR … Inventory/Hero/GLOVER     the six equipped slots
///   Inventory/Hero/Upgrade, Inventory/Hero/Craft
///   Inventory/Tabs/Equipment|Materials|Keys, Inventory/Tabs/Extend
///   Inventory/Equipment/Cell0 … Cell51, likewise Inventory/Materials/…, Inventory/Keys/…
/// The popups are built by buildItemPopups, over every screen.
InventoryManager& buildInventoryScreen(engine::GameObject& root, InventoryLinks links);

/// The empty, hidden full-screen objects under the canvas root the item
/// popups are built in, named as the paths below begin.
struct ItemPopupRoots {
    engine::GameObject& mainItem;
    engine::GameObject& scroll;
    engine::GameObject& res;
    engine::GameObject& attrition;
    engine::GameObject& sell;
    engine::GameObject& extend;
};

/// Builds the item popups in `roots` and hands them to `manager`. Object
/// paths from the canvas root:
///   MainItemInfoPop/Panel/Equip|Sell|Close
///   ScrollItemInfoPop/Panel/Craft|Sell|Close
///   ResItemInfoPop/Panel/Slider|Less|More|Sell|Close, AttritionInfoPop/Panel/… likewise
///   SellPop/Panel/Sell|Cancel
///   Extend/Panel/Buy10|Buy50|Close, Extend/NotEnoughRuby/Ok, Extend/AllOpen/Ok
/// The sell confirmation and the slot extension pay through `trade`.
void buildItemPopups(const ItemPopupRoots& roots, InventoryManager& manager, InventoryLinks links,
                     InventoryTrade& trade);

}  // namespace game

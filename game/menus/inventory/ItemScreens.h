#pragma once

namespace engine {
class GameObject;
}

namespace game {

class DataHolder;
class InventoryTrade;
class ItemUpgrade;

/// What the item screens are built with: the economy's sales, slot
/// purchases and equipment upgrades, and the player's data.
struct ItemScreensContext {
    InventoryTrade& trade;
    ItemUpgrade& upgrade;
    DataHolder& data;  // the crafting screen opens on the scroll the inventory shows
};

/// The item screens of the main menu, hidden under the canvas root in the
/// order they stack: the inventory, the upgrade screen, the crafting screen
/// and the item library (all three reached from the inventory), then the
/// item popups over them. Opening a screen is activating its root. The roots
/// are laid out with the menu; what they show is made, all of it at once,
/// the first time one of them is opened or looked into
/// (GameObject::buildOnFirstUse).
struct ItemScreens {
    engine::GameObject* inventory = nullptr;
    engine::GameObject* upgrade = nullptr;

    static ItemScreens build(engine::GameObject& canvasRoot, const ItemScreensContext& context);
};

}  // namespace game

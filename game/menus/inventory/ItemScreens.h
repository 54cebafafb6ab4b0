#pragma once

namespace engine {
class GameObject;
}

namespace game {

class InventoryTrade;

/// What the item screens are built with: the economy's sales and slot
/// purchases.
struct ItemScreensContext {
    InventoryTrade& trade;
};

/// The item screens of the main menu, built hidden under the canvas root in
/// the order they stack: the inventory, the upgrade screen, the crafting
/// screen and the item library (all three reached from the inventory), then
/// the item popups over them. Opening a screen is activating its root.
struct ItemScreens {
    engine::GameObject* inventory = nullptr;
    engine::GameObject* upgrade = nullptr;

    static ItemScreens build(engine::GameObject& canvasRoot, const ItemScreensContext& context);
};

}  // namespace game

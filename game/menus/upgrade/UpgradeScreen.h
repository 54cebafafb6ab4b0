#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ItemUpgrade;
class UpgradeUIController;

/// Builds the upgrade screen under the menu's canvas root, hidden. Opening
/// it is activating its root "Upgrade". Object paths from the root:
///   Upgrade/TitleBar/Back
///   Upgrade/ARMOR/Gold, Upgrade/ARMOR/Ruby   the buttons of the ARMOR panel;
///   likewise RING, GLOVER, AMULET, PANTS, SHOE
/// The panels price and buy their upgrades through `upgrade`.
UpgradeUIController& buildUpgradeScreen(engine::GameObject& canvasRoot, ItemUpgrade& upgrade);

}  // namespace game

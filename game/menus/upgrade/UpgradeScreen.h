#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ItemUpgrade;
class UpgradeUIController;

/// Builds the upgrade screen in `root` (an empty, hidden full-screen object
/// "Upgrade" under the menu's canvas root). Opening it is activating its
/// root. Object paths from the canvas root:
///   Upgrade/TitleBar/Back
///   Upgrade/ARMOR/Gold, Upgrade/ARMOR/Ruby   the buttons of the ARMOR panel;
///   likewise RING, GLOVER, AMULET, PANTS, SHOE
/// The panels price and buy their upgrades through `upgrade`.
UpgradeUIController& buildUpgradeScreen(engine::GameObject& root, ItemUpgrade& upgrade);

}  // namespace game

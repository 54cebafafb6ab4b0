/*
 * Redraws the upgrade panels together and finds one by slot; init precedes setUI because setUI
 * draws whatever piece init last stored.
 */
#include "game/menus/upgrade/UpgradeUIController.h"

#include "game/menus/upgrade/SubItemInUpgrade.h"

namespace game {

void UpgradeUIController::SetUI() {
    for (SubItemInUpgrade* panel : subItemInUpgrades) {
        panel->init();
        panel->setUI();
    }
}

SubItemInUpgrade* UpgradeUIController::panelOf(int slot) const {
    for (SubItemInUpgrade* panel : subItemInUpgrades)
        if (static_cast<int>(panel->typeItem) == slot) return panel;
    return nullptr;
}

}  // namespace game

#pragma once

#include <vector>

#include "game/extras/DontDestroyBehaviour.h"

namespace game {

class SubItemInUpgrade;

/// The upgrade screen: one panel per equipment slot.
class UpgradeUIController : public SingletonBehaviour<UpgradeUIController> {
  public:
    std::vector<SubItemInUpgrade*> subItemInUpgrades;  // in MainItemType order

    /// Redraws every panel.
    void SetUI();
    /// The panel of `slot` (a MainItemType value), or nullptr.
    SubItemInUpgrade* panelOf(int slot) const;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/menus/inventory/ItemInfoPop.h"

namespace game {

class MainItemInven;

/// The popup of a piece of equipment: its options at its upgrade level and
/// the Equip / UnEquip button. Redraws on every inventory refresh while shown.
class MainItemInfoPop : public ItemInfoPop {
  public:
    std::vector<engine::Text*> opDes;  // one text per option line
    engine::Button* equippBtn = nullptr;
    engine::Text* equippText = nullptr;  // "Equip" or "UnEquip"

    /// Takes the piece off when it is worn, else puts it on in place of
    /// whatever its slot held; the stats follow at once.
    void equipOnclick();
    void sell() override;

  protected:
    void redraw() override;
    bool followsRefresh() const override { return true; }

  private:
    MainItemInven* owned() const;
};

}  // namespace game

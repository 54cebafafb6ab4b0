#pragma once

#include "game/items/ItemType.h"
#include "game/menus/inventory/ItemInfoPop.h"

namespace engine {
class Slider;
}

namespace game {

/// The popup of a material or key stack: the sell slider picks how many to
/// sell, from 1 to the whole stack.
class StackItemInfoPop : public ItemInfoPop {
  public:
    int sellNumber = 1;
    engine::Text* numberSellText = nullptr;  // "3/12"
    engine::Slider* sellSlider = nullptr;

    /// The slider moved: sells `value` (truncated) units, and the price follows.
    void onSellSliderChange(float value);
    void sell() override;

  protected:
    /// Materials or keys.
    virtual ItemType kind() const = 0;
    void redraw() override;

  private:
    /// The size of the owned stack, 0 when it is gone.
    int stackSize() const;
    int unitPrice() const;
};

/// The popup of a material stack.
class ResItemInfoPop : public StackItemInfoPop {
  protected:
    ItemType kind() const override { return ItemType::RES; }
};

/// The popup of a key stack.
class AttritionInfoPop : public StackItemInfoPop {
  protected:
    ItemType kind() const override { return ItemType::ATTRITION; }
};

}  // namespace game

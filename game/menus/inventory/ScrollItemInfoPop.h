#pragma once

#include <vector>

#include "game/menus/inventory/ItemInfoPop.h"

namespace game {

/// The popup of a scroll: the recipe's picture, the piece it crafts with
/// that piece's options at level 0. Redraws on every inventory refresh
/// while shown.
class ScrollItemInfoPop : public ItemInfoPop {
  public:
    engine::Image* productIcon = nullptr;
    std::vector<engine::Text*> opDes;

    void sell() override;

  protected:
    void redraw() override;
    bool followsRefresh() const override { return true; }
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/items/ItemType.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {

/// One page of the item library, a read-only catalogue browser: every
/// equipment piece (with its options at level 0) or every material, one
/// cell each with a highlight on the chosen one. Shows entry 0 when enabled.
class LibraryPage : public engine::Component {
  public:
    struct Detail {
        engine::Image* icon = nullptr;
        engine::Text* name = nullptr;
        engine::Text* color = nullptr;  // the rarity name
        engine::Text* des = nullptr;
        std::vector<engine::Text*> options;
    };

    LibraryPage(ItemType kind, std::vector<std::string> codes, std::vector<ItemWidgets::ItemCell> cells,
                engine::GameObject& highlight, Detail detail);

    void select(size_t index);

  protected:
    void onEnable() override;

  private:
    ItemType kind_;
    std::vector<std::string> codes_;
    std::vector<ItemWidgets::ItemCell> cells_;
    engine::GameObject& highlight_;
    Detail detail_;
};

}  // namespace game

#pragma once

#include "engine/ui/UiRect.h"
#include "game/chests/ChestDraw.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MainItemsDefine;

/// One result slot of an opened chest: the item on the background of its
/// rarity, a material with its amount ("x50") or a scroll with the piece
/// it crafts, and the item's name.
struct ItemSlotWhenOpenChest {
    engine::GameObject* root = nullptr;
    engine::Image* bg = nullptr;
    engine::GameObject* res = nullptr;  // the material panel
    engine::Image* resIcon = nullptr;
    engine::Text* numberes = nullptr;
    engine::GameObject* scroll = nullptr;  // the scroll panel
    engine::Image* scrollIcon = nullptr;
    engine::Image* productIcon = nullptr;
    engine::Text* name = nullptr;

    /// Shows `item`, named and pictured from the catalogue.
    void init(const ChestItem& item, const MainItemsDefine& items);

    /// A slot `name` in `r` under `parent`: a `r.w` square and the name below,
    /// `nameWidth` wide and centred under the square.
    static ItemSlotWhenOpenChest build(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                                       float nameWidth);
};

}  // namespace game

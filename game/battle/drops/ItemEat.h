#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One scroll row of the result screen's loot list: the scroll's product
/// picture over its rarity picture, and the name of what it makes.
class ItemEat : public engine::Component {
  public:
    engine::Image* imgColor = nullptr;
    engine::Image* imgItem = nullptr;
    engine::Text* nameItem = nullptr;

    void onShow(const std::string& codeItem);

    /// A row object under `parent` (a loot cell, LootCell) with its two
    /// pictures and its name, not yet filled.
    static ItemEat& create(engine::GameObject& parent);
};

}  // namespace game

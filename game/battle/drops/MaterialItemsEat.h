#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One material row of the result screen's loot list: the material's
/// picture, "+" with the amount, and its name. The widgets belong to the row's object.
class MaterialItemsEat : public engine::Component {
  public:
    engine::Image* img = nullptr;
    engine::Text* numItems = nullptr;
    engine::Text* nameItem = nullptr;

    /// `index` = material id - 1 (the catalogue's material order).
    void show(int index, int num);

    /// A row object under `parent` (a loot cell, LootCell) with its
    /// picture, amount and name, not yet filled.
    static MaterialItemsEat& create(engine::GameObject& parent);
};

}  // namespace game

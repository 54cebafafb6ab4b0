#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One material row of the result screen's loot list: the material's
/// picture and "+" with the amount. The widgets belong to the row's object.
class MaterialItemsEat : public engine::Component {
  public:
    engine::Image* img = nullptr;
    engine::Text* numItems = nullptr;

    /// `index` = material id - 1 (the catalogue's material order).
    void show(int index, int num);

    /// A row object under `parent` (a layout cell of 96 × 96 canvas pixels)
    /// with its picture and amount text, not yet filled.
    static MaterialItemsEat& create(engine::GameObject& parent);
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

/// One scroll row of the result screen's loot list: the scroll's product
/// picture over its rarity picture.
class ItemEat : public engine::Component {
  public:
    engine::Image* imgColor = nullptr;
    engine::Image* imgItem = nullptr;

    void onShow(const std::string& codeItem);

    /// A row object under `parent` (a layout cell of 96 × 96 canvas pixels)
    /// with its two pictures, not yet filled.
    static ItemEat& create(engine::GameObject& parent);
};

}  // namespace game

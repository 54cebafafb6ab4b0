#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
}

namespace game {

/// Swaps a button's picture by index (a toggle's on/off look, a tab).
class ButtonSpriteChange : public engine::Component {
  public:
    std::vector<engine::SpriteRef> sprites;
    /// Looked up on the same object on first use, then kept.
    engine::Button* button = nullptr;

    /// Shows sprites[id] on the button's image; an id outside the list is
    /// logged and ignored.
    void change(int id);
};

}  // namespace game

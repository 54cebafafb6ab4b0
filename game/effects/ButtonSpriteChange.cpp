/*
 * Puts one of a list of sprites on a button's image, chosen by index. Without a button on the
 * object, or an image on the button, a valid index changes nothing.
 */
#include "game/effects/ButtonSpriteChange.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void ButtonSpriteChange::change(int id) {
    if (!button) button = gameObject().getComponent<engine::Button>();
    if (id < 0 || size_t(id) >= sprites.size())
        return engine::Log::error("ButtonSpriteChange: no sprite " + std::to_string(id));
    if (auto* image = button ? button->image() : nullptr) image->sprite = sprites[size_t(id)];
}

}  // namespace game

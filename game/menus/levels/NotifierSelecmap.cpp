/*
 * Sets the text of a message panel and hides its object; setting text does not show it.
 */
#include "game/menus/levels/NotifierSelecmap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void NotifierSelecmap::init(const std::string& content) {
    if (content_txt) content_txt->text = content;
}

void NotifierSelecmap::close() {
    gameObject().setActive(false);
}

}  // namespace game

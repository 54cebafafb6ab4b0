/*
 * Pins the scroll content to its row every frame; std::clamp requires minX <= maxX.
 */
#include "game/menus/skills/LimitScrollSkill.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void LimitScrollSkill::onUpdate(float) {
    content->anchoredPosition = {std::clamp(content->anchoredPosition.x, minX, maxX), 0};
}

}  // namespace game

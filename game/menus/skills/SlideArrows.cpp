#include "game/menus/skills/SlideArrows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/skills/LimitScrollSkill.h"

namespace game {

void SlideArrows::onUpdate(float) {
    // Content slid left (towards minX) shows what lies to the right.
    const float x = limit->content->anchoredPosition.x;
    constexpr float slack = 1;
    left->setActive(x < limit->maxX - slack);
    right->setActive(x > limit->minX + slack);
}

}  // namespace game

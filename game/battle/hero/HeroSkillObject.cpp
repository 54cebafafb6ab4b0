/*
 * Times each showing; cancelling on disable keeps an old timer from cutting short the next.
 */
#include "game/battle/hero/HeroSkillObject.h"

#include "engine/core/GameObject.h"

namespace game {

void HeroSkillObject::onEnable() {
    offTimer_ = invoke([this] { gameObject().setActive(false); }, lifetime);
}

void HeroSkillObject::onDisable() {
    cancelInvoke(offTimer_);
}

}  // namespace game

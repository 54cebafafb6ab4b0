#include "game/battle/hero/HeroSkillObject.h"

#include "engine/core/GameObject.h"

namespace game {

void HeroSkillObject::onCreate() {
    restPosition_ = transform().position;
}

void HeroSkillObject::onEnable() {
    offTimer_ = invoke([this] { gameObject().setActive(false); }, lifetime);
}

void HeroSkillObject::onUpdate(float dt) {
    transform().position.x += speed * dt;
}

void HeroSkillObject::onDisable() {
    cancelInvoke(offTimer_);
    transform().position = restPosition_;
}

}  // namespace game

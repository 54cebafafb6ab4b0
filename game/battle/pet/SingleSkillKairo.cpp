#include "game/battle/pet/SingleSkillKairo.h"

#include "engine/core/GameObject.h"

namespace game {

void SingleSkillKairo::onCreate() {
    parrent = gameObject().parent();
    posBefore = transform().position;
}

// Detached, its local position is its world position. During a frame the
// engine reparents at the frame's end, keeping the local transform, so the
// world position is written as the local one in both cases.
void SingleSkillKairo::onEnable() {
    if (parrent && gameObject().parent() == parrent) {
        const engine::Vec3 world = transform().worldPosition();
        gameObject().setParent(nullptr);
        transform().position = world;
    }
    transform().rotationY = hero && hero->transform().rotationY == 180 ? 180 : 0;
    flight_ = invoke([this] { disableObj(); }, flySeconds);
}

void SingleSkillKairo::onUpdate(float dt) {
    const float ahead = transform().rotationY == 180 ? -1.0f : 1.0f;
    transform().position.x += ahead * flySpeed * dt;
}

void SingleSkillKairo::disableObj() {
    gameObject().setActive(false);
}

// Switched off by anything else as well (the hero's death), it never stays
// loose in the scene: the next flight starts from under its parent again.
// An unloading scene is left alone.
void SingleSkillKairo::onDisable() {
    cancelInvoke(flight_);
    if (!parrent || gameObject().destroyed() || parrent->destroyed()) return;
    gameObject().setParent(parrent);
    transform().position = posBefore;
}

}  // namespace game

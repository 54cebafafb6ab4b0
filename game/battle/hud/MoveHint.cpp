/*
 * Compares the hero's x with the value taken at the last enable; only sideways distance counts, in
 * either direction, and a missing hero reads as 0.
 */
#include "game/battle/hud/MoveHint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"

namespace game {

float MoveHint::heroX() const {
    return battle_.hero ? battle_.hero->transform().position.x : 0.f;
}

void MoveHint::onEnable() {
    startX_ = heroX();
}

void MoveHint::onUpdate(float /*dt*/) {
    if (std::abs(heroX() - startX_) > moved) gameObject().setActive(false);
}

}  // namespace game

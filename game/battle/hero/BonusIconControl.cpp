/*
 * Keeps the current strip of bonus icons reachable through `ins`, so callers switch an icon with
 * one static call that does nothing while no strip exists.
 */
#include "game/battle/hero/BonusIconControl.h"

#include "engine/core/GameObject.h"
#include "game/root/DataHolder.h"

namespace game {

// The icon is named by a member pointer, such as &BonusIconControl::hp, so callers need not hold
// the strip.
void BonusIconControl::show(engine::GameObject* BonusIconControl::*icon, bool shown) {
    if (ins && ins->*icon) (ins->*icon)->setActive(shown);
}

void BonusIconControl::onCreate() {
    ins = this;
}

void BonusIconControl::onStart() {
    if (!DataHolder::selection().watchedVideoAddStat) return;
    for (auto* icon : {att, def, hp}) {
        if (icon) icon->setActive(true);
    }
}

void BonusIconControl::onDestroy() {
    // Leaves a strip that registered later in place.
    if (ins == this) ins = nullptr;
}

}  // namespace game

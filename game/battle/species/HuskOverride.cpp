/*
 * Runs the base attack and switches the shard on 0.5 s later, which starts HuskSkill's own
 * sequence; without that child only the base attack remains.
 */
#include "game/battle/species/HuskOverride.h"

#include "engine/core/GameObject.h"

namespace game {

void HuskOverride::onCreate() {
    SpeciesEnemy::onCreate();
    objSkill = gameObject().find(skillName);
}

void HuskOverride::onEnable() {
    if (objSkill) objSkill->setActive(false);
}

void HuskOverride::attack() {
    Enemies::attack();
    if (objSkill) startRoutine(launchSkill());
}

engine::Routine HuskOverride::launchSkill() {
    co_await waitSeconds(0.5);
    objSkill->setActive(true);
}

}  // namespace game

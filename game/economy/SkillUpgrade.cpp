/*
 * Sells the next level of a skill for gold or rubies. The two queries and the purchase share one
 * rule for what is on sale, while the purchase leaves a short balance to the purse, whose
 * GameError it logs and passes on.
 */
#include "game/economy/SkillUpgrade.h"

#include "engine/core/Log.h"
#include "game/data/GameError.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

SkillUpgrade::SkillUpgrade(PlayerData& player, SkillData& skills, MissionData& missions)
    : player_(player), skills_(skills), missions_(missions) {}

// A negative cost means there is no price; a cost of 0 still counts as on sale.
bool SkillUpgrade::forSale(const SkillSave& save, int cost) const {
    return save.canUpgrade() && save.level < Skill::maxLevel && cost >= 0;
}

bool SkillUpgrade::affordable(const SkillSave& save, int type) const {
    const int cost = skills_.nextCost(save, type);
    return forSale(save, cost) && (type == 0 ? player_.gold : player_.ruby) >= cost;
}

bool SkillUpgrade::canUpgradeGold(const SkillSave& save) const {
    return affordable(save, 0);
}

bool SkillUpgrade::canUpgradeRuby(const SkillSave& save) const {
    return affordable(save, 1);
}

void SkillUpgrade::upgrade(SkillSave& save, int type) {
    if (TutorialManager::isTutorialing()) return;
    const int cost = skills_.nextCost(save, type);
    // A skill without a catalogue entry or a price has nothing to sell.
    if (!forSale(save, cost)) return;
    // Payment comes before the level is raised, so a refusal leaves level, stats and mission count
    // as they were.
    try {
        if (type == 0)
            player_.addGold(-cost);
        else
            player_.addRuby(-cost);
    } catch (const GameError& refusal) {
        engine::Log::info(refusal.code());
        throw;
    }
    skills_.raiseLevel(save);
    // Stats are recomputed after the raise so they can include the new level.
    player_.reCalStat();
    missions_.addDone("UP-SKILL", 1);
    skills_.onUpgrade(type);
}

}  // namespace game

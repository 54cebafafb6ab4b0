/*
 * Counts the skills that can be upgraded with gold or rubies, and recounts when the purse changes
 * or a skill is upgraded.
 */
#include "game/notifiers/SkillNotifer.h"

#include "game/economy/SkillUpgrade.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"

namespace game {

void SkillNotifer::onCreate() {
    instance_ = this;
    auto* data = DataHolder::Instance();
    auto& skills = *data->skillData;
    // Conditions met by the player's current level are opened and saved before the first count, so
    // that count already includes the skills they unlock.
    skills.openLevelConditions(data->playerData->level);
    skills.save();
    listen(data->playerData->onPurseChange, [this] { refresh(); });
    listen(skills.onUpgrade, [this](int) { refresh(); });
    Notifier::onCreate();
}

void SkillNotifer::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SkillNotifer::setUI() {
    counter = 0;
    for (const auto& record : DataHolder::Instance()->skillData->skillSaves)
        if (upgrade_.canUpgradeGold(record) || upgrade_.canUpgradeRuby(record)) ++counter;
    showDot();
}

}  // namespace game

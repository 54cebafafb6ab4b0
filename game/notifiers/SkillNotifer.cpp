#include "game/notifiers/SkillNotifer.h"

#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"

namespace game {

void SkillNotifer::onCreate() {
    instance_ = this;
    auto& skills = *DataHolder::Instance()->skillData;
    for (auto& record : skills.skillSaves) record.calCondition();
    skills.save();
    player_ = DataHolder::Instance()->playerData;
    purseListener_ = player_->onPurseChange.add([this] { refresh(); });
    skills_ = &skills;
    upgradeListener_ = skills.onUpgrade.add([this](int) { refresh(); });
    Notifier::onCreate();
}

void SkillNotifer::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
    if (player_) player_->onPurseChange.remove(purseListener_);
    if (skills_) skills_->onUpgrade.remove(upgradeListener_);
}

void SkillNotifer::setUI() {
    counter = 0;
    for (const auto& record : DataHolder::Instance()->skillData->skillSaves)
        if (record.canUpgradeGold() || record.canUpgradeRuby()) ++counter;
    showDot();
}

}  // namespace game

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
    listen(DataHolder::Instance()->playerData->onPurseChange, [this] { refresh(); });
    listen(skills.onUpgrade, [this](int) { refresh(); });
    Notifier::onCreate();
}

void SkillNotifer::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SkillNotifer::setUI() {
    counter = 0;
    for (const auto& record : DataHolder::Instance()->skillData->skillSaves)
        if (record.canUpgradeGold() || record.canUpgradeRuby()) ++counter;
    showDot();
}

}  // namespace game

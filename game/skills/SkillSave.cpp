#include "game/skills/SkillSave.h"

#include "engine/core/Log.h"
#include "game/data/GameError.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

const Skill* SkillSave::define() const {
    return DataHolder::Instance()->skillDefine->getSkill(code);
}

void SkillSave::calCondition() {
    const Skill* skill = define();
    if (skill && DataHolder::Instance()->playerData->level >= skill->levelReq) setCondition(PLAYER_LEVEL, 1);
}

bool SkillSave::canUpgrade() const {
    if (conditions.size() != 3) return false;
    for (int condition : conditions)
        if (condition != 1) return false;
    return true;
}

int SkillSave::nextCost(int type) const {
    const Skill* skill = define();
    if (!skill) return -1;
    return type == 0 ? skill->getGoldNextLevel(level) : skill->getRubyNextLevel(level);
}

bool SkillSave::canUpgradeGold() const {
    int cost = nextCost(0);
    return canUpgrade() && level < Skill::maxLevel && cost >= 0 &&
           DataHolder::Instance()->playerData->gold >= cost;
}

bool SkillSave::canUpgradeRuby() const {
    int cost = nextCost(1);
    return canUpgrade() && level < Skill::maxLevel && cost >= 0 &&
           DataHolder::Instance()->playerData->ruby >= cost;
}

void SkillSave::upgrade(int type) {
    if (TutorialManager::isTutorialing()) return;
    const Skill* skill = define();
    int cost = nextCost(type);
    // A skill without a catalogue entry or a price has nothing to sell.
    if (!canUpgrade() || level >= Skill::maxLevel || !skill || cost < 0) return;
    auto* data = DataHolder::Instance();
    try {
        if (type == 0)
            data->playerData->addGold(-cost);
        else
            data->playerData->addRuby(-cost);
    } catch (const GameError& refusal) {
        engine::Log::info(refusal.code());
        throw;
    }
    ++level;
    if (level == 1) {
        unlockNextSkill();
        lockSkillInGroup(*skill);
    }
    data->skillData->save();
    data->playerData->reCalStat();
    data->missionData->addDone("UP-SKILL", 1);
    data->skillData->onUpgrade(type);
}

void SkillSave::unlockNextSkill() {
    const Skill* skill = define();
    if (level <= 0 || !skill) return;
    auto* skills = DataHolder::Instance()->skillData;
    for (const auto& next : skill->nextSkill)
        if (SkillSave* save = skills->getASkill(next)) save->setCondition(PREDECESSOR, 1);
}

void SkillSave::lockSkillInGroup(const Skill& skill) {
    auto* skills = DataHolder::Instance()->skillData;
    for (const auto& sibling : skill.inGroupSkills)
        if (SkillSave* save = skills->getASkill(sibling)) save->setCondition(LINE_OPEN, 0);
}

void SkillSave::setCondition(Condition which, int value) {
    // A stored record with a short array is left alone rather than overrun.
    if (conditions.size() > static_cast<size_t>(which)) conditions[static_cast<size_t>(which)] = value;
}

std::string SkillSave::getLevelString() const {
    return "Lv." + std::to_string(level) + "/10";
}

}  // namespace game

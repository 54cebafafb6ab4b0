/*
 * Keeps the player's skill records in step with the rules of the catalogue. The records hold only
 * levels and condition flags; damage, cooldowns, effects, prices and links are looked up in the
 * catalogue by code when needed. refreshConditions reopens whatever the player's level and learned
 * skills allow, while raiseLevel applies the effects of one new level, and both end by saving.
 */
#include "game/skills/SkillData.h"

#include "game/data/TableRows.h"
#include "game/skills/SkillDefine.h"

namespace game {

// Resets the records already present and adds none. "TORNADO" gets its predecessor flag here, but
// its level flag stays 0 until openLevelConditions sets it.
void SkillData::initFirstTime() {
    for (auto& save : skillSaves) {
        save.level = save.code == "NORMAL-ATK" ? 1 : 0;
        if (save.code == "NORMAL-ATK")
            save.conditions = {1, 1, 1};
        else if (save.code == "TORNADO")
            save.conditions = {1, 0, 1};
        else
            save.conditions = {0, 0, 1};
    }
}

SkillSave* SkillData::getASkill(const std::string& code) {
    for (auto& save : skillSaves)
        if (save.code == code) return &save;
    return nullptr;
}

const SkillSave* SkillData::getASkill(const std::string& code) const {
    // The cast only shares the search: the other overload changes nothing, and its result goes out
    // as const again.
    return const_cast<SkillData*>(this)->getASkill(code);
}

bool SkillData::isLearedSkill(const std::string& code) const {
    return savedLevel(code) > 0;
}

int SkillData::getDamageAskill(const std::string& code) const {
    int level = savedLevel(code);
    const SkillActive* skill = catalogue_.getActive(code);
    // The level test matters because the table has an entry for level 0, which must not count for
    // an unlearned skill. A code that is not an active skill also gives 0.
    return level > 0 && skill ? skill->getDamage(level) : 0;
}

int SkillData::getCoolDownAskill(const std::string& code) const {
    int level = savedLevel(code);
    const SkillActive* skill = catalogue_.getActive(code);
    return level > 0 && skill ? skill->getCoolDownSeconds(level) : 0;
}

int SkillData::getEffectASkill(const std::string& code) const {
    int level = savedLevel(code);
    const SkillPassive* skill = catalogue_.getPassive(code);
    return level > 0 && skill ? skill->getEffectValue(level) : 0;
}

void SkillData::refreshConditions(int playerLevel) {
    openLevelConditions(playerLevel);
    // The loop variable is not called save, as that name would hide the save() method called
    // below.
    for (const auto& record : skillSaves) unlockNextSkill(record);
    save();
}

void SkillData::openLevelConditions(int playerLevel) {
    for (auto& record : skillSaves)
        if (const Skill* skill = catalogue_.getSkill(record.code)) record.calCondition(*skill, playerLevel);
}

void SkillData::unlockNextSkill(const SkillSave& save) {
    const Skill* skill = catalogue_.getSkill(save.code);
    if (save.level <= 0 || !skill) return;
    // Only the predecessor flag is set, so a successor may still wait for the player's level or
    // have its line closed.
    for (const auto& next : skill->nextSkill)
        if (SkillSave* successor = getASkill(next)) successor->setCondition(SkillSave::PREDECESSOR, 1);
}

int SkillData::nextCost(const SkillSave& save, int type) const {
    const Skill* skill = catalogue_.getSkill(save.code);
    // -1 keeps an unknown skill apart from a free level, since 0 is a valid price.
    if (!skill) return -1;
    return type == 0 ? skill->getGoldNextLevel(save.level) : skill->getRubyNextLevel(save.level);
}

// Neither the conditions, the price nor the top level is tested here, so the caller settles them
// beforehand.
void SkillData::raiseLevel(SkillSave& save) {
    // The level goes up first because unlockNextSkill ignores a record at level 0. Going from 0 to
    // 1 opens successors and closes the group; going from 1 to 2 changes only the number.
    ++save.level;
    if (save.level == 1) {
        unlockNextSkill(save);
        if (const Skill* skill = catalogue_.getSkill(save.code))
            for (const auto& sibling : skill->inGroupSkills)
                if (SkillSave* other = getASkill(sibling)) other->setCondition(SkillSave::LINE_OPEN, 0);
    }
    // The parameter hides the method of the same name, hence the explicit this.
    this->save();
}

bool SkillData::addMissingRows(const std::string& shipped) {
    // A temporary book on the same catalogue receives the first-run records, so the player's own
    // are not reset in the process.
    SkillData blank(catalogue_);
    return appendMissingRows(skillSaves, firstRunOf(blank, shipped).skillSaves);
}

int SkillData::savedLevel(const std::string& code) const {
    // A code without a record reads as level 0, the same as a skill not yet learned.
    const SkillSave* save = getASkill(code);
    return save ? save->level : 0;
}

}  // namespace game

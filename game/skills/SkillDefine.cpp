/*
 * Finds catalogue entries by code with a linear search through the lists. The returned pointers
 * point into those lists, so they hold only while the lists are not changed.
 */
#include "game/skills/SkillDefine.h"

namespace game {
namespace {

template <class T>
const T* findByCode(const std::vector<T>& skills, const std::string& code) {
    for (const auto& skill : skills)
        if (skill.code == code) return &skill;
    return nullptr;
}

}  // namespace

const Skill* SkillDefine::getSkill(const std::string& code) const {
    // The passive list wins on a shared code; the content check rules such codes out.
    if (const Skill* passive = getPassive(code)) return passive;
    return getActive(code);
}

const SkillActive* SkillDefine::getActive(const std::string& code) const {
    return findByCode(skillActives, code);
}

const SkillPassive* SkillDefine::getPassive(const std::string& code) const {
    return findByCode(skillPassives, code);
}

}  // namespace game

#pragma once

#include "game/skills/Skill.h"

namespace game {

/// An attack skill: a damage value and a cooldown per level.
class SkillActive : public Skill {
  public:
    /// Per level 0..10; entry 0 is only shown by the detail text.
    std::vector<int> damages;
    /// Per level 0..10, in seconds.
    std::vector<int> coolDowns;

    int getDamage(int level) const { return valueAt(damages, level); }
    int getCoolDownSeconds(int level) const { return valueAt(coolDowns, level); }
    /// "CoolDown: <color=#33FF00FF>N</color> sec".
    std::string getCoolDown(int level) const;
    std::string getDetailSkill(int level) const override;

    template <class F>
    void fields(F& f) {
        skillFields(f);
        f("damages", damages);
        f("coolDowns", coolDowns);
    }
};

}  // namespace game

#pragma once

#include "game/skills/AddType.h"
#include "game/skills/Skill.h"

namespace game {

/// A bonus skill: one effect value (a percentage or a flat amount) per level.
class SkillPassive : public Skill {
  public:
    /// Per level 0..10.
    std::vector<int> effectValue;
    AddType addType = AddType::HP;
    std::string specialDetail;  // designer text

    int getEffectValue(int level) const { return valueAt(effectValue, level); }
    std::string getDetailSkill(int level) const override;

    template <class F>
    void fields(F& f) {
        skillFields(f);
        f("effectValue", effectValue);
        f("addType", addType);
        f("specialDetail", specialDetail);
    }
};

}  // namespace game

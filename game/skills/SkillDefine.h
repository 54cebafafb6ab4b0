#pragma once

#include <string>
#include <vector>

#include "game/skills/SkillActive.h"
#include "game/skills/SkillPassive.h"

namespace game {

/// The skill catalogue (designer data, never stored).
class SkillDefine {
  public:
    std::vector<SkillPassive> skillPassives;
    std::vector<SkillActive> skillActives;

    /// The first passive with `code`, else the first active, else nullptr.
    const Skill* getSkill(const std::string& code) const;
    const SkillActive* getActive(const std::string& code) const;
    const SkillPassive* getPassive(const std::string& code) const;

    template <class F>
    void fields(F& f) {
        f("skillPassives", skillPassives);
        f("skillActives", skillActives);
    }
};

}  // namespace game

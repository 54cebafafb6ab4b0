#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations acting as the skill tree screen's buttons, on the
/// menu's screen (opened first when it is closed): SkillTreeManager.onClick
/// CODE (a node), SkillTreeManager.callUpgardeSkill 0|1 (the gold and ruby
/// buttons) and SkillTreeManager.upgradeSkill (the skill-line warning's
/// confirmation).
void registerSkillTreeQa(QaRegistry& qa);

}  // namespace game

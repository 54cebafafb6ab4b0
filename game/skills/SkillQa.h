#pragma once

#include "game/data/QaRegistry.h"

namespace game {

class SkillData;

/// Console operations of the skills: SkillData queries and SkillSave
/// operations, each saved skill addressed by its skill code.
void registerSkillQa(QaRegistry& qa, SkillData& skills);

}  // namespace game

#pragma once

#include "game/data/QaRegistry.h"

namespace game {

struct GameAssets;

/// Console operations of the skills: SkillData queries and SkillSave
/// operations, each saved skill addressed by its skill code. The level
/// condition reads the player of `assets`; upgrades pay through the economy.
void registerSkillQa(QaRegistry& qa, GameAssets& assets);

}  // namespace game

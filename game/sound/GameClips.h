#pragma once

#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace game {

/// The short effects: clicks, hits, pickups, jingles. Mono, under 2 s each:
/// "swordSwing", "hit", "criticalHit", "coinPickup", "rubyPickup",
/// "itemPickup", "buttonClick", "back", "popupOpen", "payGold", "payRuby",
/// "purchase", "unlock", "upgradeFail", "levelUp", "chestOpen",
/// "enemyDeath", "heroHurt1".."heroHurt3", "heroDeath", "explosion",
/// "magicSkill", "laser", "jump", "turnStart", "run" (a loop), "star1".."star3".
const std::vector<engine::SynthRecipe>& effectClips();
/// The music, stereo: "musicMenu", "musicTurn1".."musicTurn3", "musicBoss",
/// "musicLowHealth" (seamless loops), "stingVictory", "stingDefeat".
const std::vector<engine::SynthRecipe>& musicClips();
/// Every clip of the game in the order it is made: the effects (short, and
/// the first a player hears), then the menu music, then the battle music.
std::vector<engine::SynthRecipe> gameClips();

}  // namespace game

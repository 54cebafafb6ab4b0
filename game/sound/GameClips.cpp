/*
 * Joins the two recipe lists into a new vector, effects first.
 */
#include "game/sound/GameClips.h"

namespace game {

std::vector<engine::SynthRecipe> gameClips() {
    std::vector<engine::SynthRecipe> all = effectClips();
    all.insert(all.end(), musicClips().begin(), musicClips().end());
    return all;
}

}  // namespace game

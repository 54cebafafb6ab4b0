#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// How one of the game's synthesized clips is made. `build` is a plain
/// function so recipes can be rendered on any thread.
struct SynthRecipe {
    const char* name;
    AudioClip (*build)();
};

/// The short effects: clicks, hits, pickups, jingles. Mono, under 2 s each.
const std::vector<SynthRecipe>& effectRecipes();
/// The music: seamless loops for the menu, each battle turn, the boss and
/// low health, and the victory and defeat stings. Stereo.
const std::vector<SynthRecipe>& musicRecipes();

}  // namespace engine

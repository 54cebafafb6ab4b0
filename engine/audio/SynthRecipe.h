#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// How one synthesized clip is made. `build` is a plain function so recipes
/// can be made on any thread.
struct SynthRecipe {
    const char* name;
    AudioClip (*build)();
};

}  // namespace engine

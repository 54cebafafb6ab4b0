#pragma once

#include "engine/core/Random.h"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

/// The engine of the running game, for code that is not a component (the
/// models, DatePassHelper). Installed by start-up, cleared when the run
/// ends, so a restart never sees the previous run.
namespace Runtime {

engine::Engine& engine();
bool installed();
void install(engine::Engine* engine);

}  // namespace Runtime

/// The game's random source (seeded by --seed).
namespace GameRandom {
engine::Random& get();
}

}  // namespace game

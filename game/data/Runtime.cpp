/*
 * Holds the non-owning pointer to the running engine. GameRandom::get goes through the same
 * checked access, so asking for the random source with no engine installed aborts too.
 */
#include "game/data/Runtime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"

namespace game {
namespace {
engine::Engine* current = nullptr;
}

engine::Engine& Runtime::engine() {
    if (!current) {
        std::fputs("no running game engine installed\n", stderr);
        std::abort();
    }
    return *current;
}

bool Runtime::installed() {
    return current != nullptr;
}
void Runtime::install(engine::Engine* engine) {
    current = engine;
}

engine::Random& GameRandom::get() {
    return Runtime::engine().random();
}

}  // namespace game

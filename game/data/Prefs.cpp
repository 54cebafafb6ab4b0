/*
 * Holds the one preference-store pointer the game shares; install replaces it without taking
 * ownership, and null means none is installed.
 */
#include "game/data/Prefs.h"

#include <cstdio>
#include <cstdlib>

namespace game::Prefs {
namespace {
engine::PrefStore* current = nullptr;
}

engine::PrefStore& store() {
    if (!current) {
        std::fputs("no preference store installed\n", stderr);
        std::abort();
    }
    return *current;
}

bool installed() {
    return current != nullptr;
}
void install(engine::PrefStore* store) {
    current = store;
}

}  // namespace game::Prefs

#pragma once

#include "engine/store/PrefStore.h"

namespace game {

/// The preference store of the running game. Set by start-up before the data
/// root loads anything and cleared when the game ends (a restart installs a
/// fresh one), so no model keeps a store across runs.
namespace Prefs {

/// The installed store. Calling it with none installed is a programming
/// error and aborts with a message.
engine::PrefStore& store();
bool installed();
void install(engine::PrefStore* store);

}  // namespace Prefs
}  // namespace game

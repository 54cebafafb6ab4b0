#pragma once

namespace app {

/// Puts every process-wide value of the game (the data root's choices, the
/// change events, the battle's shared values) back to its start, as a fresh
/// launch would find them. Called when a run ends, so a restart and each
/// test begin clean and no listener of a destroyed screen survives.
void resetProcessValues();

}  // namespace app

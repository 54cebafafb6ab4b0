#pragma once

#include <iosfwd>

#include "app/GameRun.h"
#include "app/Options.h"

namespace app {

/// --replay FILE: plays the recorded battle again on a copy of the save it
/// started from (the data folder is never touched), in the window when
/// `frontend` has one, and prints its `battle` line. When the replay no
/// longer matches its recording it prints one more line naming the first
/// frame that differs ("replay differs from its recording at frame 212")
/// and returns 1; 0 when it matches. Throws std::invalid_argument with a
/// one-line reason for a recording it refuses.
int replayBattle(const Options& options, const Frontend& frontend, std::ostream& out);

}  // namespace app

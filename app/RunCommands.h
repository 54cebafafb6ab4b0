#pragma once

#include <string>

#include "app/Console.h"
#include "app/FrameStats.h"

namespace app {

/// Adds the commands that describe the run itself: `audio` (whether a
/// sound device opened and whether the clips are made) and `stats` (the
/// last frames' intervals and the longest frame's cost, as statsText).
void addRunCommands(Console& console);
/// The summary as `stats` prints it, one value a line, in milliseconds.
std::string statsText(const FrameStats::Summary& summary);

}  // namespace app

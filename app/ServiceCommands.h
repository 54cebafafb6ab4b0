#pragma once

#include "app/Console.h"

namespace app {

/// Adds `ads [MODE]` (the house-ads network's behaviour for the following
/// requests: watch, skip, fail, none or offline; alone, the mode and what is
/// loaded) and `events` (the analytics events of this run, one JSON object
/// per line). Lines that ads operations print later (a video's reward) go to
/// this console's output.
void addServiceCommands(Console& console);

}  // namespace app

#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of the data foundation: compact numbers, dates and
/// the property service.
void registerDataQa(QaRegistry& qa);

}  // namespace game

#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of PlayerData and PlayerDefine under their own names.
void registerPlayerQa(QaRegistry& qa);

}  // namespace game

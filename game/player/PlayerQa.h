#pragma once

#include "game/data/QaRegistry.h"

namespace game {

class PlayerData;
class PlayerDefine;

/// Console operations of PlayerData and PlayerDefine under their own names.
void registerPlayerQa(QaRegistry& qa, PlayerData& player, const PlayerDefine& curve);

}  // namespace game

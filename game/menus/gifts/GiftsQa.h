#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations acting as the buttons of the gifts and missions
/// screens of the menu (the screen opens on its page first) and of the
/// result's gift popup: DailyGiftManager.OnClick DAY, DailyGiftManager.Reward,
/// VipGiftSlot.reward TIER, GiftStack.onClick TIER, GiftGrown.onClick ID,
/// VideoGift.reward ID, MissionSlot.reward CODE, AchievementSlot.reward CODE,
/// SpecialGift.btnReload and SpecialGift.btnWatchVideo. A button that is
/// not live answers "error: NOT_PRESSABLE".
void registerGiftsQa(QaRegistry& qa);

}  // namespace game

/*
 * Opens and closes the rating prompt through its animator and records that the player chose to
 * rate. onShow respects the clickedRate flag; onShowEveryWhere skips it.
 */
#include "game/menus/shell/RateUs.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/services/GameServices.h"

namespace game {

void RateUs::onCreate() {
    instance_ = this;
}

void RateUs::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void RateUs::onShow() {
    if (!DataHolder::Instance()->playerData->clickedRate) onShowEveryWhere();
}

void RateUs::onShowEveryWhere() {
    if (animator) animator->play("rateOpen");
}

void RateUs::btnRate() {
    PlayerData& player = *DataHolder::Instance()->playerData;
    // Set on the press itself, whatever the player then does in the store, and saved before the
    // store page opens. The prompt is not closed here; a caller that wants that also calls
    // btbnLater().
    player.clickedRate = true;
    player.save();
    gameServices().application.openURL(storeUrl);
    gameServices().analytics.RateUs("RateUs");
}

void RateUs::btbnLater() {
    if (animator) animator->play("rateClose");
}

}  // namespace game

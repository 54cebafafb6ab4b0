// PlayerData: VIP tiers and level-growth gifts.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/GameError.h"
#include "game/event/GrownGiftDefine.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"

namespace game {
namespace {

int firstWith(const std::vector<int>& states, int state) {
    auto it = std::ranges::find(states, state);
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

}  // namespace

int PlayerData::getCurrentVip() const {
    const auto& points = links_.curve.iapGiftPoint;
    int tier = -1;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i] <= totalIAPPurchared) tier = static_cast<int>(i);
    return tier;
}

// Only the current tier opens; tiers passed over stay as they are.
void PlayerData::openCurrentVip() {
    curVip = getCurrentVip();
    if (curVip < 0 || static_cast<size_t>(curVip) >= rewardIAPStackGift.size()) return;
    int& state = rewardIAPStackGift[static_cast<size_t>(curVip)];
    if (state == -1) state = 0;
}

void PlayerData::addTotalIAPPurchared(float value) {
    engine::Log::info("addTotalIAPPurchared");
    // Points only grow; a total that stopped being a finite number would
    // fail the record's check at the next start.
    if (!(value >= 0) || !std::isfinite(totalIAPPurchared + value)) throw GameError("INVALID_AMOUNT");
    totalIAPPurchared += value;
    openCurrentVip();
    save();
}

void PlayerData::refreshIapStackGift() {
    const auto& points = links_.curve.iapGiftPoint;
    const size_t tiers = std::min(points.size(), rewardIAPStackGift.size());
    for (size_t i = 0; i < tiers; ++i) {
        const bool current = i + 1 == tiers || points[i + 1] > totalIAPPurchared;
        if (rewardIAPStackGift[i] == 1 && current) {
            rewardIAPStackGift[i] = 0;
            break;
        }
    }
    // Saved whether or not a gift reopened, so a call outside start-up
    // never leaves the change unsaved.
    save();
}

bool PlayerData::haveRewardIAPStack() const {
    return curVip >= 0 && static_cast<size_t>(curVip) < rewardIAPStackGift.size() &&
           rewardIAPStackGift[static_cast<size_t>(curVip)] == 0;
}

int PlayerData::getFirstCanRewardIAP() const {
    return firstWith(rewardIAPStackGift, 0);
}
int PlayerData::getFirstLockRewardIAP() const {
    return firstWith(rewardIAPStackGift, -1);
}

void PlayerData::setRewardIAPStackGift(int index, int value) {
    if (value < -1 || value > 1) throw GameError("INVALID_AMOUNT");
    rewardIAPStackGift.at(static_cast<size_t>(index)) = value;
    save();
}

void PlayerData::refreshGrownGift() {
    const auto& gifts = links_.grownGifts.growGifts;
    for (size_t i = 0; i < gifts.size() && i < rewardGrownGift.size(); ++i)
        if (level >= gifts[i].level && rewardGrownGift[i] == -1) rewardGrownGift[i] = 0;
    save();
}

bool PlayerData::canRewardGrownUp(int id) const {
    return rewardGrownGift.at(static_cast<size_t>(id)) == 0;
}

void PlayerData::rewardGrownUp(int id) {
    markClaimed(rewardGrownGift, id);
    save();
}

}  // namespace game

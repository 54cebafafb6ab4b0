#include "game/menus/counters/CountDownEnergy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DatePassHelper.h"
#include "game/data/Runtime.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

CountDownEnergy* CountDownEnergy::find() {
    if (!Runtime::installed()) return nullptr;
    return Runtime::engine().scenes().findComponent<CountDownEnergy>();
}

void CountDownEnergy::onEnable() {
    if (checkedOnce_) return;
    checkedOnce_ = true;
    checkEnergy();
}

void CountDownEnergy::checkEnergy() {
    PlayerData& player = *DataHolder::Instance()->playerData;
    // A check while a countdown runs (the console's call) replaces it.
    if (countDownId_) stopRoutine(countDownId_);
    countDownId_ = 0;
    while (player.energy < fullEnergy) {
        if (countDownText) countDownText->gameObject().setActive(true);
        const int passed = DatePassHelper::getSecPassed(restoreKey);
        // A period that starts in the future (the clock was set back) would
        // hold the countdown for longer than a period: start afresh instead.
        if (passed == -1 || passed < -1) {
            DatePassHelper::saveNowToPref(restoreKey, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
            startCountDown(period);
            return;
        }
        if (passed < period) {
            startCountDown(period - passed);
            return;
        }
        DatePassHelper::saveNowToPref(restoreKey, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        player.addEnergy(gain);
    }
    if (countDownText) countDownText->gameObject().setActive(false);
}

void CountDownEnergy::startCountDown(int seconds) {
    countDownId_ = startRoutine(countDown(seconds, [this] {
        countDownId_ = 0;  // this routine is ending: nothing to stop
        checkEnergy();
    }));
}

engine::Routine CountDownEnergy::countDown(int start, std::function<void()> finish) {
    for (int t = start;; --t) {
        if (countDownText) countDownText->text = DatePassHelper::splitSecondToString(t, false);
        if (t == 0) break;
        co_await waitSeconds(1);
    }
    finish();
}

}  // namespace game

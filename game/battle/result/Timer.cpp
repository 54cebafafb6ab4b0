/*
 * Runs the battle clock in either direction from one repeating invoke. Both start methods go
 * through begin, which resets the count, re-arms the one-time warnings and schedules the tick;
 * timeCountChange then moves the count and redraws the text and star hint. Counting up ends there,
 * while counting down goes on to the warnings, the tutorial's finishing hits and the loss.
 * Stopping leaves timeCount alone, so OnContinueTime can pick up from the same second.
 */
#include "game/battle/result/Timer.h"

#include <vector>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/art/StarTimes.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/flow/GameManager.h"
#include "game/data/DatePassHelper.h"
#include "game/economy/BattleOutcome.h"

namespace game {

namespace {
/// Damage that ends any enemy: the tutorial battle's last 15 seconds.
constexpr int tutorialFinish = 100000;
}  // namespace

void Timer::onStart() {
    if (txtTime && !_animator) _animator = txtTime->gameObject().getComponent<engine::FrameAnimator>();
    if (_gamemanager && _gamemanager->tutorialDone && txtTime)
        txtTime->text = DatePassHelper::splitSecondToString(0, false);
}

void Timer::startTimeCountUp() {
    begin(0, false);
}

void Timer::startTimeCountDown(int time) {
    begin(time, true);
}

void Timer::begin(int time, bool reduction) {
    // Looked up here as well as in onStart, so the clock can be started before onStart has run.
    if (txtTime && !_animator) _animator = txtTime->gameObject().getComponent<engine::FrameAnimator>();
    timeCount = time;
    _isReduction = reduction;
    setColor = true;
    imgTimeOutActive = true;
    if (timeOut) timeOut->setActive(false);
    if (txtTime) txtTime->color = lengthTime.toBytes();
    if (_animator) _animator->setEnabled(false);
    showTime();
    OnContinueTime();
}

void Timer::OnContinueTime() {
    // Dropping the previous tick first keeps a second call from leaving two invokes running, which
    // would make the clock go at double speed.
    if (tickId_) cancelInvoke(tickId_);
    tickId_ = invoke([this] { timeCountChange(); }, 1, 1);
}

void Timer::endTimeCountDown() {
    if (_animator) _animator->setEnabled(false);
    if (tickId_) cancelInvoke(tickId_);
    // Zero means no tick is scheduled; ticking() and the check in OnContinueTime rely on it.
    tickId_ = 0;
}

void Timer::timeCountChange() {
    if (!_isReduction) {
        timeCount += 1;
        showTime();
        return;
    }
    timeCount -= 1;
    // setColor makes this a one-time step: the tick from 31 to 30 changes the colour and sound,
    // and later ticks skip it.
    if (timeCount <= 30 && setColor) {
        if (txtTime) txtTime->color = shortTime.toBytes();
        if (_animator) _animator->setEnabled(true);
        setColor = false;
        if (_gamemanager) _gamemanager->soundBgHeroDyingOutControl();
    }
    if (timeCount <= 15 && imgTimeOutActive) {
        if (timeOut) timeOut->setActive(true);
        imgTimeOutActive = false;
    }
    if (_gamemanager && !_gamemanager->tutorialDone) {
        if (timeCount > 15) {
            showTime();
            return;
        }
        // The field as it was when the tick began: a death changes the list.
        const std::vector<Enemies*> onField = _gamemanager->enemiesPlaying;
        // Repeated on each tick from 15 down, so enemies that arrive later are struck too.
        for (auto* enemy : onField) enemy->hit(tutorialFinish);
    }
    if (timeCount < 1) {
        // The tick is cancelled before the loss is reported, so the loss is not raised again a
        // second later.
        endTimeCountDown();
        if (_gamemanager) _gamemanager->gameLose();
    }
    showTime();
}

void Timer::showTime() {
    if (txtTime) txtTime->text = DatePassHelper::splitSecondToString(timeCount, false);
    showStarHint();
}

void Timer::showStarHint() {
    if (!starHint) return;
    const int limit = _isReduction ? 0 : BattleOutcome::nextStarLimit(timeCount);
    // With a limit of 90, for instance, the hint appears at 60, when 90 - 60 reaches the lead of
    // 30. A limit of 0, as in a countdown, hides it.
    const bool near = limit > 0 && limit - timeCount <= starHintLead;
    if (near) starHint->text = StarTimes::limitText(limit);
    if (starHint->gameObject().activeSelf() != near) starHint->gameObject().setActive(near);
}

}  // namespace game

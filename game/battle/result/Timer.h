#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ColorF.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace engine {
class FrameAnimator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;

/// The battle clock: counts up from 0 in a normal battle and down from 180
/// in the tutorial battle, one tick per second of game time (it stands
/// still while time is stopped). In the countdown it turns to the low-time
/// colour at 30 s, shows the time-out picture at 15 s, and in the tutorial
/// battle kills whatever is on the field from 15 s on; at 0 the battle is lost.
class Timer : public SingletonBehaviour<Timer> {
  public:
    static constexpr int MAX_TIME = 180;

    int timeCount = 0;                           // seconds
    engine::ColorF lengthTime{1, 1, 1, 1};       // text colour with time to spare
    engine::ColorF shortTime{1, 0.2f, 0.2f, 1};  // text colour in the last 30 s
    bool setColor = true;                        // the low-time colour change is still to come
    bool imgTimeOutActive = true;                // the time-out picture is still to come
    engine::Text* txtTime = nullptr;
    /// Taken from txtTime's object when the clock starts; blinks in the last 30 s.
    engine::FrameAnimator* _animator = nullptr;
    GameManager* _gamemanager = nullptr;
    engine::GameObject* timeOut = nullptr;
    /// Under the clock of a normal battle: the next star limit, shown from
    /// `starHintLead` seconds before it until it passes.
    engine::Text* starHint = nullptr;
    static constexpr int starHintLead = 30;
    bool _isReduction = false;  // counting down

    void startTimeCountUp();
    void startTimeCountDown(int time);
    /// Ticks after 1 s and then every 1 s (a continue resumes the count).
    void OnContinueTime();
    /// Stops ticking and the text animation.
    void endTimeCountDown();
    int getTimeRemaining() const { return timeCount; }
    bool ticking() const { return tickId_ != 0; }

  protected:
    void onStart() override;

  private:
    void begin(int time, bool reduction);
    void timeCountChange();
    void showTime();
    void showStarHint();
    int tickId_ = 0;
};

}  // namespace game

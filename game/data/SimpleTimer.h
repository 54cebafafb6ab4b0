#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// A clock text that counts down (or up) once a second, like the starter
/// pack's offer timer. Counting down, it hides its own object once it
/// passes below zero.
class SimpleTimer : public engine::Component {
  public:
    int _startTimeSeconds = 0;
    bool _isReduction = true;
    engine::Text* _timeText = nullptr;
    std::string _formatString = "{0}";
    /// Take the start from the end moment stored under _prefKey (64-bit
    /// binary date-time as decimal text).
    bool _isInitPref = false;
    std::string _prefKey;
    int _timeSeconds = 0;

    void SetStartTimeSeconds(int startTimeSeconds);
    /// Same clock text as DatePassHelper::splitSecondToString.
    static std::string SplitSecondToString(int value, bool isFull);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void tick();
    void writeText();
    bool started_ = false;
    int tickId_ = 0;
};

}  // namespace game

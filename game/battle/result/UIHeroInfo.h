#pragma once

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The hero's part of the battle screen: hit-point and experience bars, the
/// player level and the combo counter. The hero sets `HP` (its full hit
/// points) at battle start and reports every change.
class UIHeroInfo : public engine::Component {
  public:
    /// The HUD of the running battle, or nullptr.
    static inline UIHeroInfo* ins = nullptr;

    int HP = 1;  // full hit points
    engine::Image* imgHP = nullptr;
    engine::Image* imgEXP = nullptr;
    engine::Text* txtHP = nullptr;
    engine::Text* txtEXP = nullptr;
    engine::Text* txtLevel = nullptr;
    float HPPercent = 1;
    float EXPPercent = 0;
    engine::FrameAnimator* _comboCount = nullptr;  // state "count"
    engine::Text* txtCombo = nullptr;
    int count = 0;     // current combo
    int comboMax = 0;  // best combo of this battle

    void updateUIHP(int HP);
    void updateUIEXP();
    /// Every hit an enemy takes.
    void comboCount();
    /// Every hit the hero takes.
    void comborestart();

  protected:
    void onCreate() override { ins = this; }
    void onDestroy() override {
        if (ins == this) ins = nullptr;
    }
};

}  // namespace game

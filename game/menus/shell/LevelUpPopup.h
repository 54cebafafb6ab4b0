#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"
#include "game/services/LevelUpNotice.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The level-up notice: levels and the hero's base stats (the level's own,
/// without equipment) before and after, and the bonus it pays when shown. One per game session, over every
/// scene: reached as the session's level-up service.
class LevelUpPopup : public engine::Component, public LevelUpNotice {
  public:
    engine::GameObject* group = nullptr;
    engine::FrameAnimator* animator = nullptr;  // may be null
    engine::Text* levelBefore = nullptr;
    engine::Text* levelAfter = nullptr;
    engine::Text* atkBefore = nullptr;
    engine::Text* atkAfter = nullptr;
    engine::Text* defBefore = nullptr;
    engine::Text* defAfter = nullptr;
    engine::Text* hpBefore = nullptr;
    engine::Text* hpAfter = nullptr;
    engine::Text* goldBonus = nullptr;
    engine::Text* rubyBonus = nullptr;
    engine::AudioSource* audioSource = nullptr;

    /// The colour of a value the level raised, and of one it left as it was.
    static constexpr engine::Color raisedColor{120, 255, 120, 255};
    static constexpr engine::Color unchangedColor{255, 255, 255, 255};
    /// Says which stats the rows show: the menu's hero panel adds the gear.
    static constexpr const char* statsNote = "Base stats, without gear";

    /// The bonus for reaching stored level `level`.
    static int bonusGold(int level) { return 50 * level + 500; }
    static int bonusRuby(int level) { return 5 * level + 25; }

    /// Fills the labels for the two stored levels, pays the bonus of
    /// `levelCurrent`, shows the group and plays its sound at the music volume.
    void onShow(int levelBefore, int levelCurrent) override;
    /// Plays "close" and hides the group 0.3 s later.
    void onClose();
};

}  // namespace game

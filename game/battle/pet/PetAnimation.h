#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class GameManager;

/// The pet of the skill "SUMMON": flies in, then sweeps the arena with its
/// beam from beyond the right door to beyond the left one and back, 5 s each
/// way. Every enemy the beam's box ("Pet") starts touching takes the pet's
/// damage, which is the skill's own value and never the hero's attack. The
/// end of the second sweep stops every tween of the battle, enemies' walks
/// included, and puts the pet away.
///
/// On the pet's art object, beside its SkeletonAnimation, under the rig root
/// that the battle flow places and shows (`GameManager::_petAnim` is this
/// component). The scene builder sets the parts.
class PetAnimation : public engine::Cloneable<PetAnimation> {
  public:
    static constexpr const char* eventDone = "done";
    /// Height of the sweep and its reach beyond each door, units.
    static constexpr float sweepY = 1.08f;
    static constexpr float sweepBeyondDoor = 5;
    static constexpr float sweepSeconds = 5;
    /// The wait after each sweep's tween, which has then arrived.
    static constexpr float sweepWait = 5.1f;
    static constexpr float laserDelay = 0.3f;

    std::string attack = "attack", fly = "fly";
    engine::SkeletonAnimation* skeleton = nullptr;
    /// The beam's glow, shown during both sweeps.
    engine::GameObject* effect = nullptr;
    /// The damage box, tagged "Pet".
    engine::GameObject* boxFake = nullptr;
    GameManager* _gameManager = nullptr;
    /// Ends of the sweep, world units, computed at each summon.
    engine::Vec3 left, right;
    /// The beam pointing right (second sweep) and left (first sweep).
    engine::GameObject* bem = nullptr;
    engine::GameObject* bem1 = nullptr;
    engine::AudioSource* _audioPet = nullptr;
    engine::AudioSource* _audioLaser = nullptr;

    /// Plays `fly` once; its "done" starts the sweeps.
    void playAnimationAttack();
    void onEvent(const std::string& name);
    /// The object the pet hangs under, which is moved and shown.
    engine::GameObject& rigRoot() const;

  protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

  private:
    engine::Routine sweep();
    engine::Routine laterAudio(float delay);
    void stopEveryTween();
};

}  // namespace game

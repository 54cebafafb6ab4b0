#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class Enemies;

/// The husk's shard: when switched on it appears beside the husk, hovers
/// 1.5 s, then flies at 18 units per second towards the hero's chest. It
/// stops at the hero (hurting it with the husk's attack, no return damage)
/// or at the platform, shows its impact and vanishes 1 s later; one that
/// hits nothing vanishes 5 s after it starts flying.
///
/// On a child of the husk with a trigger collider. `parrent`, `obj`,
/// `impact` and `_audio` are bound again when an instance is created. Once
/// aimed it keeps its own world position, so the husk walking on does not
/// drag the flying shard or its impact along.
class HuskSkill : public engine::Cloneable<HuskSkill>, public engine::ContactListener {
  public:
    static constexpr const char* bodyName = "Body";
    static constexpr const char* impactName = "Impact";
    static constexpr float flySpeed = 18;
    static constexpr float flySeconds = 5;
    static constexpr float aimDelay = 1.5f;

    /// Seconds flown.
    float _moveSeconds = 0;
    Enemies* parrent = nullptr;
    engine::GameObject* obj = nullptr;
    engine::GameObject* impact = nullptr;
    bool isMove = false;
    /// It can still hit.
    bool isBox = false;
    /// Local start positions when the husk faces left and right. The husk's
    /// own space is mirrored with it, so both lie ahead of it, above its head.
    engine::Vec3 posLeft{-1.2f, 2.6f, 0}, posRight{-1.2f, 2.6f, 0};
    /// Unit direction of flight.
    engine::Vec3 vecMove;
    engine::AudioSource* _audio = nullptr;
    engine::ClipPtr audio_loop, audio_impact;

    void onTriggerEnter(engine::GameObject& other) override;

  protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    engine::Routine aimLater();
    void aim();
    void stop();
    void playSound(const engine::ClipPtr& clip, bool loop);

    /// Aimed and not yet switched off: the world position below holds.
    bool pinned_ = false;
    engine::Vec3 worldAt_;
};

}  // namespace game

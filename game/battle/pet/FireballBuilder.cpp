/*
 * Puts together the fireball and the separate target ring, and hands both to the game manager. The
 * fireball root carries the collider and EffectGame, while its flame and two bursts are hidden
 * children that EffectGame shows in turn. Missing rig or clip services are tolerated: the objects
 * are still built, without animation or without sound clips.
 */
#include "game/battle/pet/FireballBuilder.h"

#include "engine/anim/RigCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/pet/ArmatureAnimChoose.h"
#include "game/battle/pet/EffectGame.h"
#include "game/battle/pet/EffectLook.h"

namespace game {
namespace {

// Where the fireball waits before its first shot, far above the height of 8 from which shots
// start.
constexpr engine::Vec3 idlePlace{0, 30, 0};
constexpr engine::Vec2 fireSize{0.5f, 0.5f};

engine::AudioSource* sound(engine::GameObject& object, const engine::ClipLibrary* clips, const char* clip) {
    auto& audio = object.addComponent<engine::AudioSource>();
    if (clips) audio.setClip(clips->find(clip));
    return &audio;
}

/// A burst that plays once each time it is shown and then hides itself.
engine::GameObject& burst(engine::GameObject& object, EffectClip clip) {
    // The object is already hidden by addEffect, so the clip name is in place before the burst is
    // first shown. ArmatureAnimChoose replays it at each showing.
    object.addComponent<ArmatureAnimChoose>().animName = clipName(clip);
    return object;
}

}  // namespace

EffectGame& buildFireball(engine::Scene& scene, GameManager& gm) {
    auto* rigs = scene.engine().service<engine::RigCache>();
    const auto* clips = scene.engine().service<engine::ClipLibrary>();
    engine::GameObject& root = scene.createObject("Fireball");
    root.transform().position = idlePlace;
    root.addComponent<engine::BoxCollider>(fireSize);
    auto& fire = root.addComponent<EffectGame>();
    fire.eff = &addEffect(root, "Fire", {EffectClip::fireball, "fireball"}, {}, 1.6f, rigs);
    // Both bursts centred where the fireball struck.
    constexpr float heroBurst = 2.4f, groundBurst = 2.2f;
    // The offset cancels the height at which the rig draws bursts: 0.96 * 2.4 = 2.304 down for the
    // hero, 0.96 * 2.2 = 2.112 for the ground. Change a size through its constant so that the
    // offset follows.
    fire.effImpact = &burst(addEffect(root, "ImpactHero", {EffectClip::impact, "fire", false},
                                      {0, -burstHeight * heroBurst, 0}, heroBurst, rigs),
                            EffectClip::impact);
    fire.effImpactGround = &burst(addEffect(root, "ImpactGround", {EffectClip::impact, "fire", false},
                                            {0, -burstHeight * groundBurst, 0}, groundBurst, rigs),
                                  EffectClip::impact);
    // Each sound source sits on the child it belongs to, which EffectGame shows before playing the
    // sound.
    fire._audioEff = sound(*fire.eff, clips, "magicSkill");
    fire._audioEffImpact = sound(*fire.effImpact, clips, "explosion");
    fire._audioImpactGround = sound(*fire.effImpactGround, clips, "explosion");
    gm.autoFire = &fire;

    // The ring has its own root, so it does not travel with the falling fireball. Its clip is
    // drawn on the object itself and needs no height offset.
    engine::GameObject& ringRoot = scene.createObject("RingTarget");
    engine::GameObject& ring = addEffect(ringRoot, "Ring", {EffectClip::ring, "ring", false}, {}, 1.4f, rigs);
    burst(ring, EffectClip::ring);
    gm.ringTager = &ring;
    return fire;
}

}  // namespace game

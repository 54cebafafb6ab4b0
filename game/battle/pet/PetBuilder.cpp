#include "game/battle/pet/PetBuilder.h"

#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/pet/EffectLook.h"
#include "game/battle/pet/PetAnimation.h"

namespace game {
namespace {

// Geometry in world units, for the pet facing right with the rig root at
// the sweep's height: the mouth sits ahead of and above the root, the beam
// reaches the ground a little ahead, the box covers the beam either way.
constexpr engine::Vec3 mouth{0.58f, 0.77f, 0};
constexpr engine::Vec2 boxSize{3.2f, 2.6f}, boxOffset{0, 0};

engine::AudioSource& source(engine::GameObject& root, const char* name, const engine::ClipLibrary* clips,
                            const char* clip) {
    auto& audio = root.createChild(name).addComponent<engine::AudioSource>();
    if (clips) audio.setClip(clips->find(clip));
    return audio;
}

}  // namespace

PetAnimation& buildPet(engine::Scene& scene, GameManager& gm) {
    auto* rigs = scene.engine().service<engine::RigCache>();
    const auto* clips = scene.engine().service<engine::ClipLibrary>();
    engine::GameObject& root = scene.createObject("Pet");
    root.setActive(false);

    engine::GameObject& art = root.createChild("Art");
    if (rigs) art.addComponent<engine::SkeletonAnimation>(rigs->get("pet")).sortingLayer = 1;
    auto& pet = art.addComponent<PetAnimation>();
    pet._gameManager = &gm;
    constexpr float glow = 0.5f;
    pet.effect = &addEffect(art, "MouthGlow", {EffectClip::impact, "fire"},
                            {mouth.x, mouth.y - burstHeight * glow, 0}, glow, rigs);
    pet.bem = &addEffect(root, "BeamRight", {EffectClip::beam, "beam"}, mouth, 1, rigs);
    pet.bem1 = &addEffect(root, "BeamLeft", {EffectClip::beam, "beam"}, {-mouth.x, mouth.y, 0}, 1, rigs);
    pet.bem1->transform().rotationY = 180;

    engine::GameObject& box = root.createChild("BoxPet");
    box.setTag("Pet");
    box.addComponent<engine::BoxCollider>(boxSize, boxOffset);
    box.setActive(false);
    pet.boxFake = &box;

    pet._audioPet = &source(root, "AudioPet", clips, "magicSkill");
    pet._audioLaser = &source(root, "AudioLaser", clips, "laser");
    gm._petAnim = &pet;
    return pet;
}

}  // namespace game

/*
 * Assembles the hero as a tree of scene objects: a tagged root with the body box and the Hero
 * component, an art child with the skeleton and its driver, and further children for hit boxes,
 * skills, effects and sounds. buildHero creates the root and art first, because the helpers hang
 * their objects on the root and store the pointers in Hero's public fields. Objects that deal
 * damage are left switched off until an action or clip event shows them. The list of attack boxes
 * is filled last, from the pointers gathered on the way.
 */
#include "game/battle/hero/HeroBuilder.h"

#include <cmath>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "game/battle/drops/ScoreEffect.h"
#include "game/battle/hero/AuraSkin.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/hero/HeroAnimationsControl.h"
#include "game/battle/hero/HeroSkillObject.h"
#include "game/battle/pet/AutoDeactive.h"
#include "game/battle/pet/EffectLook.h"
#include "game/battle/pet/SetOrderLayer.h"
#include "game/battle/pet/SingleSkillKairo.h"
#include "game/effects/NumberRise.h"

namespace game {

namespace {

// Geometry in world units, for the art facing right with its feet at y = 0
// (the rig is about 2.1 units tall, the sword reaches about 1 unit ahead).
constexpr engine::Vec2 bodySize{1.0f, 2.1f}, bodyOffset{0, 1.05f};
// Offsets give the centre of a box, so this one spans x 0.15 to 2.05 and y 0.2 to 1.8, ahead of
// the hero only.
constexpr engine::Vec2 punchSize{1.9f, 1.6f}, punchOffset{1.1f, 1.0f};
// Centred on the hero and resting on the ground: 1.6 units to each side, from y = 0 up to 0.8.
constexpr engine::Vec2 landSize{3.2f, 0.8f}, landOffset{0, 0.4f};
constexpr engine::Vec2 spinSize{3.6f, 2.0f}, spinOffset{0, 1.0f};
constexpr engine::Vec2 flurrySize{3.2f, 2.0f}, flurryOffset{1.7f, 1.0f};
constexpr engine::Vec2 shotSize{1.2f, 1.0f}, shotOffset{1.0f, 1.1f};
// Runs from x = 0.6 to 10.6; the row of flames in buildSkills is spaced to cover this length, so
// change the two together.
constexpr engine::Vec2 beamSize{10.0f, 1.2f}, beamOffset{5.6f, 1.1f};
constexpr float orbRadius = 3.6f;

// What the helpers need from the engine. `rigs` and `clips` are service pointers that may be null;
// without a clip library every lookup yields a null clip and the sound slots stay empty.
struct Parts {
    engine::Scene& scene;
    engine::RigCache* rigs;
    const engine::ClipLibrary* clips;

    engine::ClipPtr clip(const char* name) const { return clips ? clips->find(name) : nullptr; }

    /// An effect drawn with the effect rig, playing `clip` looped; hidden until shown.
    engine::GameObject& effect(engine::GameObject& parent, const char* name, EffectClip clip,
                               const char* skin, engine::Vec3 at, float size) const {
        return addEffect(parent, name, {clip, skin}, at, size, rigs);
    }
};

/// A hidden child carrying a trigger box with the given tag.
engine::GameObject& box(engine::GameObject& parent, const char* name, const char* tag, engine::Vec2 size,
                        engine::Vec2 offset) {
    engine::GameObject& object = parent.createChild(name);
    object.setTag(tag);
    object.addComponent<engine::BoxCollider>(size, offset);
    object.setActive(false);
    return object;
}

// Adds the timer that ends a skill. Callers pass an object that is already switched off, and get
// the same object back so that the call can wrap box().
engine::GameObject& skillObject(engine::GameObject& object, float lifetime) {
    object.addComponent<HeroSkillObject>().lifetime = lifetime;
    return object;
}

/// The shot of "FAST-SHOOT" leaves the hero and flies on by itself.
engine::GameObject& projectile(engine::GameObject& object, engine::GameObject& hero) {
    object.addComponent<SingleSkillKairo>().hero = &hero;
    return object;
}

// Gives each source a child object of its own, so changing the clip or loop flag of one leaves the
// others alone. A source made without a clip has nothing to play until Hero gives it one.
engine::AudioSource* source(engine::GameObject& hero, const char* name, engine::ClipPtr clip = nullptr,
                            bool loop = false) {
    auto& audio = hero.createChild(name).addComponent<engine::AudioSource>();
    audio.setClip(std::move(clip));
    audio.setLoop(loop);
    return &audio;
}

void buildSounds(Hero& hero, engine::GameObject& root, const Parts& parts) {
    hero._audio = source(root, "Voice");
    hero._audioSourceHitObj = source(root, "HurtVoice");
    hero._audioSoundImpact = source(root, "Impact", parts.clip("hit"));
    hero._audioGame.run = source(root, "Run", parts.clip("run"), true);
    Hero::AudioGame& a = hero._audioGame;
    // One swing clip serves five slots; to give an attack its own sound, take its slot out of this
    // chain.
    a.fastPunch = a.fastAtt = a.attack = a.rotationSort = a.rotationLong = parts.clip("swordSwing");
    a.start = a.aura = parts.clip("magicSkill");
    a.solray = parts.clip("laser");
    a.novaorb = parts.clip("explosion");
    a.jump = parts.clip("jump");
    a.combo = parts.clip("criticalHit");
    a.hit1 = parts.clip("heroHurt1");
    a.hit2 = parts.clip("heroHurt2");
    a.hit3 = parts.clip("heroHurt3");
    a.die = parts.clip("heroDeath");
}

void buildSkills(Hero& hero, engine::GameObject& root, const Parts& parts) {
    hero.fakeMutilAtt = &skillObject(box(root, "FastPunch", "mutilSkill", flurrySize, flurryOffset), 0.8f);
    // The shot gets no HeroSkillObject, since that timer is for damage objects that stay with the
    // hero.
    hero.fakeSkill3 = &projectile(box(root, "FastShoot", "circle", shotSize, shotOffset), root);
    hero.fakeSolray = &skillObject(box(root, "Solray", "circle", beamSize, beamOffset), 1.0f);
    // Built by hand because box() makes only rectangular colliders; the tag and the switched-off
    // start must match what box() does.
    engine::GameObject& orb = root.createChild("Novaorb");
    orb.setTag("circle");
    orb.addComponent<engine::CircleCollider>(orbRadius, engine::Vec2{0, 1.0f});
    orb.setActive(false);
    hero.fakeCircle = &skillObject(orb, 1.4f);
    // Looks of the skills, drawn while their damage objects are on.
    parts.effect(*hero.fakeMutilAtt, "Look", EffectClip::slash, nullptr, {1.7f, 1.0f, 0}, 2.2f)
        .setActive(true);
    // effect() returns a hidden object, so each look is switched on here and its parent alone
    // decides whether it is seen.
    engine::GameObject& shotLook =
        parts.effect(*hero.fakeSkill3, "Look", EffectClip::slash, "frost", {1.0f, 1.1f, 0}, 1.4f);
    shotLook.addComponent<SetOrderLayer>();
    shotLook.setActive(true);
    // Five flames, at x = 1.5, 3.5, 5.5, 7.5 and 9.5; the next would be at 11.5, beyond the end of
    // the beam.
    for (float x = 1.5f; x < 11; x += 2.0f) {
        parts.effect(*hero.fakeSolray, "Look", EffectClip::impact, "fire", {x, 1.1f, 0}, 1.6f)
            .setActive(true);
    }
    parts.effect(*hero.fakeCircle, "Look", EffectClip::impact, "frost", {0, 1.0f, 0}, 5.0f).setActive(true);
}

void buildEffects(Hero& hero, engine::GameObject& root, engine::SkeletonAnimation* art, const Parts& parts) {
    hero.auraEffect = &root.createChild("AuraGlow");
    hero.auraEffect->addComponent<AuraSkin>().art = art;
    hero.auraEffect->setActive(false);
    hero.auraEffect2 = &parts.effect(root, "AuraFlame", EffectClip::impact, "fire", {0, 0.3f, 0}, 2.4f);
    hero.bgHitEffect = &parts.effect(root, "HitFlash", EffectClip::impact, nullptr, {0.2f, 1.2f, 0}, 1.2f);
    // Each time it is shown the flash plays for 0.15 s and switches itself off.
    auto& flash = hero.bgHitEffect->addComponent<engine::FrameAnimator>();
    // The event sits at the very end of the 0.15 s state, so the flash is seen in full before
    // AutoDeactive reacts to it. Keep both times equal when changing the length.
    flash.addState("flash", {.duration = 0.15f, .events = {{0.15f, AutoDeactive::eventName}}});
    flash.defaultState = "flash";
    hero.bgHitEffect->addComponent<AutoDeactive>();
    hero.dieEffectPar = &parts.effect(root, "DeathBurst", EffectClip::impact, "frost", {0, 0.8f, 0}, 3.0f);
    // Rings of floating numbers over the head: ordinary blows and critical ones.
    for (auto* ring : {&hero.hitEffect, &hero.oneHitEffect}) {
        // The loop runs over the addresses of two Hero fields; comparing the address picks the
        // name, and the last line of the body stores the finished ring in that field.
        auto& numbers = root.createChild(ring == &hero.hitEffect ? "HitNumbers" : "CriticalNumbers");
        // The rig is about 2.1 units tall, so 2.8 leaves the numbers clear of the head.
        numbers.transform().position = {0, 2.8f, 0};
        for (int i = 0; i < 5; ++i) NumberRise::create(numbers, "number");
        *ring = &numbers.addComponent<ScoreEffect>();
    }
    // Hurt: the art shudders for a moment.
    auto& hurt = root.addComponent<engine::FrameAnimator>();
    // The pose function outlives this call, so it captures the object pointer by value; it is null
    // when no rig was available.
    engine::GameObject* artObject = art ? &art->gameObject() : nullptr;
    hurt.addState("heroHit", {.duration = 0.3f, .pose = [artObject](float seconds) {
                                  if (!artObject) return;
                                  // Swings up to 0.08 units either way, about three times in 0.3
                                  // s. The zero at the end matters: at 0.3 s the sine would still
                                  // give about -0.06 and leave the art off centre.
                                  const float shake = seconds < 0.3f ? 0.08f * std::sin(seconds * 60) : 0;
                                  artObject->transform().position.x = shake;
                              }});
    hero.hitAnimator = &hurt;
}

}  // namespace

Hero& buildHero(engine::Scene& scene, const BattleContext& battle, engine::Vec3 position) {
    Parts parts{scene, scene.engine().service<engine::RigCache>(),
                scene.engine().service<engine::ClipLibrary>()};
    engine::GameObject& root = scene.createObject("Hero");
    root.setTag("hero");
    root.transform().position = position;
    root.addComponent<engine::BoxCollider>(bodySize, bodyOffset);
    auto& hero = root.addComponent<Hero>(battle);

    engine::GameObject& artObject = root.createChild("Art");
    // Stays null without a rig cache; the driver then ignores playAnimation, and the hurt shake
    // does nothing.
    engine::SkeletonAnimation* art = nullptr;
    if (parts.rigs) art = &artObject.addComponent<engine::SkeletonAnimation>(parts.rigs->get("hero"));
    auto& animations = artObject.addComponent<HeroAnimationsControl>();
    animations.state = art;
    animations.hero = &hero;
    animations.boxFake = &box(root, "BoxAttack", "heroAtt", punchSize, punchOffset);
    // Carries the same tag as the punch box, so whatever goes by the tag treats a landing as a
    // normal attack.
    animations.boxLand = &box(root, "BoxLand", "heroAtt", landSize, landOffset);
    animations.boxRotation = &box(root, "BoxRotation", "tornado", spinSize, spinOffset);
    // Must follow the assignment of `state`, or the call is ignored and the hero starts without a
    // clip.
    animations.playAnimation(animations.idle, true);
    hero.animations = &animations;

    buildSkills(hero, root, parts);
    buildEffects(hero, root, art, parts);
    buildSounds(hero, root, parts);
    // The list copies pointers, so it has to come after buildSkills; earlier, the four skill
    // entries would be null. A new attack box must be added here too, or it stays on when the hero
    // dies.
    hero.allBoxAttack = {animations.boxFake, animations.boxLand, animations.boxRotation, hero.fakeMutilAtt,
                         hero.fakeSkill3,    hero.fakeSolray,    hero.fakeCircle};
    return hero;
}

}  // namespace game

// The skill objects of the battle on their own: the flying shot of
// "FAST-SHOOT", the fireball shot and the effects that put themselves away.

#include "HeroFixture.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/anim/RigCache.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/pet/AnimationEventObj.h"
#include "game/battle/pet/ArmatureAnimChoose.h"
#include "game/battle/pet/AutoDeactive.h"
#include "game/battle/pet/EffectGame.h"
#include "game/battle/pet/FireballBuilder.h"
#include "game/battle/pet/ImpactEffect.h"
#include "game/battle/pet/SetOrderLayer.h"

using game::GameSave;

namespace {

// Adds helpers for effect objects to the hero fixture. They need only the scene from SetUp(), so
// effect tests can run without calling spawn().
class SkillObjects : public HeroFixture {
  protected:
    // Creates an object whose skeleton, from the "effect" rig, is already playing the clip when it
    // is returned. Components added afterwards therefore join a running animation.
    engine::GameObject& effect(const char* name, const char* clip, bool loop) {
        engine::GameObject& object = scene_->createObject(name);
        auto& anim = object.addComponent<engine::SkeletonAnimation>(rigs().get("effect"));
        anim.play(clip, loop);
        return object;
    }
    engine::RigCache& rigs() { return *game().engine().service<engine::RigCache>(); }
    // World position, because the shot changes parent in flight and its local x would then be
    // measured from a different origin.
    float worldX(const engine::GameObject& o) const { return o.transform().worldPosition().x; }
};

// ---------------------------------------------------------------- the flying shot

TEST_F(SkillObjects, TheShotFliesTheWayTheHeroFacesAndComesBackAfterTwoSeconds) {
    // Crosses both facings with both moments of pressing, inside and outside a running frame,
    // since the shot must leave its parent correctly in each.
    struct Case {
        bool facesLeft;
        bool pressedInAFrame;  // the engine reparents at the frame's end then
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.facesLeft ? "left" : "right") + (c.pressedInAFrame ? ", in a frame" : ""));
        game::Hero& hero = spawn(10);
        engine::GameObject& shot = *hero.fakeSkill3;
        // The local position under the hero, kept to check that the shot returns to exactly the
        // same place.
        const engine::Vec3 rest = shot.transform().position;
        hero.transform().rotationY = c.facesLeft ? 180 : 0;
        hero.numSKillActive = 1;
        if (c.pressedInAFrame) {
            // A zero delay makes skill_3() run inside the frame that step() plays next, instead of
            // directly from the test.
            hero.invoke([&hero] { hero.skill_3(); }, 0);
            step();
        } else {
            hero.skill_3();
        }
        ASSERT_TRUE(shot.activeSelf())
            << game::Hero::flags().heroCanAttack << game::Hero::flags().animationDone;
        // Gives a postponed change of parent a frame to take effect, so the checks below hold for
        // both ways of pressing.
        step();
        EXPECT_EQ(shot.parent(), nullptr) << "it leaves the hero";
        const float start = worldX(shot);
        EXPECT_NEAR(start, 10, 0.5f) << "from where the hero stands";
        hero.transform().position.x = 0;  // the hero walking off does not drag it along
        step(1);
        const float flown = worldX(shot) - start;
        // Twenty units in one second, negative when facing left. The hero has moved to x = 0 by
        // now, so a shot still tied to it would miss this by ten.
        EXPECT_NEAR(flown, c.facesLeft ? -20 : 20, 0.5f);
        EXPECT_EQ(shot.transform().mirrored(), c.facesLeft) << "its look faces the flight";
        // Together with the steps above this comes to a little over two seconds, just past the
        // shot's lifetime.
        step(1.05);
        EXPECT_FALSE(shot.activeSelf());
        EXPECT_EQ(shot.parent(), &hero.gameObject()) << "back under the hero, 40 units away or not";
        EXPECT_EQ(shot.transform().position, rest);
        // Removes this hero before the next pass spawns another. The shot hangs under it again and
        // goes with it.
        hero.gameObject().destroy();
    }
}

// Half a second is well inside the two-second flight, so only the death can bring the shot back.
// It hides within hit() itself, while its parent is checked one frame later.
TEST_F(SkillObjects, AShotCutShortByTheHerosDeathHangsBackAtOnce) {
    game::Hero& hero = spawn(10);
    hero.numSKillActive = 1;
    hero.skill_3();
    step(0.5);
    hero.HP = 1;
    hero.defend = 0;
    hero.hit(10);
    EXPECT_FALSE(hero.fakeSkill3->activeSelf());
    step();
    EXPECT_EQ(hero.fakeSkill3->parent(), &hero.gameObject());
}

// ---------------------------------------------------------------- the fireball shot

class Fireball : public SkillObjects {
  protected:
    // Sets up hero, ground and fireball. spawn() has to come first, because it fills flow_ and
    // hero_, which the lines below use.
    game::EffectGame& arena() {
        spawn(10);
        engine::GameObject& ground = scene_->createObject("Ground");
        ground.setTag("platform");
        // A box 3 high centred at y = -1.5 has its top at y = 0, the height at which the hero is
        // spawned.
        ground.transform().position = {10, -1.5f, 0};
        ground.addComponent<engine::BoxCollider>(engine::Vec2{100, 3});
        game::EffectGame& fire = game::buildFireball(*scene_, *flow_);
        fire.target = hero_;
        // Gives the damages expected later: 100 - 20 = 80 for a plain blow and 150 - 20 = 130 for
        // a critical one.
        hero_->defend = 20;
        return fire;
    }
};

TEST_F(Fireball, FallsFromUpRightOfTheHeroAtTwentyUnitsASecond) {
    game::EffectGame& fire = arena();
    fire.shot();
    // The shot starts 5 to the right of and 8 above the hero, who stands at (10, 0).
    EXPECT_EQ(fire.transform().worldPosition(), (engine::Vec3{15, 8, 0}));
    // vt is a direction of length one: the way back to the hero is (-5, -8), whose length is the
    // root of 25 + 64 = 89.
    EXPECT_NEAR(fire.vt.x, -5 / std::sqrt(89.0f), 1e-5f);
    EXPECT_NEAR(fire.vt.y, -8 / std::sqrt(89.0f), 1e-5f);
    EXPECT_TRUE(fire.eff->activeSelf());
    EXPECT_TRUE(fire.isMove && fire.canPhysics);
    EXPECT_TRUE(fire.gameObject().getComponent<engine::BoxCollider>()->enabled())
        << "it touches while it falls";
    step(0.1);
    const engine::Vec3 at = fire.transform().worldPosition();
    // In 0.1 seconds at 20 units a second it covers 2 units. The tolerance is about one frame of
    // travel at 60 frames a second.
    EXPECT_NEAR(std::hypot(at.x - 15, at.y - 8), 2, 0.35f);
}

TEST_F(Fireball, OnTheHeroItHitsForAHundredBeforeDefence) {
    struct Case {
        bool critical;
        int taken;
    };
    for (const Case c : {Case{false, 80}, Case{true, 130}}) {
        game::EffectGame& fire = arena();
        GameSave::current().heroGetOneHit = c.critical ? 100 : 0;
        hero_->HP = 1000;
        fire.shot();
        // The way to the hero is about 9.4 units, or roughly half a second of flight, so the blow
        // has landed well before this step ends.
        step(1);
        EXPECT_EQ(hero_->HP, 1000 - c.taken) << (c.critical ? "critical" : "plain");
        EXPECT_FALSE(fire.isMove);
        EXPECT_FALSE(fire.gameObject().getComponent<engine::BoxCollider>()->enabled())
            << "a resting fireball touches nothing";
        EXPECT_FALSE(fire.eff->activeSelf());
        EXPECT_FALSE(fire.effImpactGround->activeSelf());
        // A fireball still in contact with the hero would take HP again during this second.
        step(1);
        EXPECT_EQ(hero_->HP, 1000 - c.taken) << "one blow per shot";
        // Both go before the next arena() builds a new pair, so the second case has one hero and
        // one fireball.
        hero_->gameObject().destroy();
        fire.gameObject().destroy();
    }
}

TEST_F(Fireball, OnTheGroundItBurstsHarmlessly) {
    game::EffectGame& fire = arena();
    hero_->HP = 1000;
    fire.shot();
    // Moved after shot(), which has already fixed the direction. The fireball keeps its course to
    // x = 10 and meets only the ground there.
    hero_->transform().position.x = 30;  // the hero ran away
    // After 0.3 seconds it has flown 6 units and is still about 3 above the ground. By 0.7 seconds
    // it would have covered 14, more than the 9.4 to the ground.
    step(0.3);
    EXPECT_TRUE(fire.isMove);
    step(0.4);
    EXPECT_FALSE(fire.isMove);
    EXPECT_NEAR(fire.transform().worldPosition().y, 0.25f, 0.4f) << "stopped on the ground";
    EXPECT_TRUE(fire.effImpactGround->activeSelf());
    // The two impact effects are separate: striking the ground shows effImpactGround and leaves
    // effImpact off.
    EXPECT_FALSE(fire.effImpact->activeSelf());
    EXPECT_EQ(hero_->HP, 1000);
    step(1);
    EXPECT_FALSE(fire.effImpactGround->activeSelf()) << "the burst puts itself away";
}

// With endGame set, shot() must start neither the movement nor the flying effect.
TEST_F(Fireball, NothingOnceTheBattleHasEnded) {
    game::EffectGame& fire = arena();
    GameSave::current().endGame = true;
    fire.shot();
    EXPECT_FALSE(fire.isMove);
    EXPECT_FALSE(fire.eff->activeSelf());
}

// ---------------------------------------------------------------- effects that put themselves away

TEST_F(SkillObjects, ASkeletalEffectHidesAtItsEndAndBurstsAgainWhenShownAgain) {
    engine::GameObject& burst = effect("Burst", "impact", false);
    auto& choose = burst.addComponent<game::ArmatureAnimChoose>();
    choose.animName = "impact";
    // The two steps bracket the end of the clip: still showing at 0.2 seconds, hidden by 0.45.
    step(0.2);
    EXPECT_TRUE(burst.activeSelf());
    step(0.25);
    EXPECT_FALSE(burst.activeSelf()) << "at \"effect_done\"";
    burst.setActive(true);
    step(0.2);
    EXPECT_TRUE(burst.activeSelf());
    // Had the clip gone on from where it stopped, its time would be past 0.2 here.
    EXPECT_NEAR(choose.skeleton->state().time(), 0.2f, 0.02f) << "played again from its start";
    step(0.25);
    EXPECT_FALSE(burst.activeSelf());
}

// Contrasts two event receivers: AutoDeactive switches off the whole object, while
// AnimationEventObj stops only the animator and leaves the object showing.
TEST_F(SkillObjects, FrameAnimationEventsSwitchTheObjectOrItsAnimatorOff) {
    engine::GameObject& flash = scene_->createObject("Flash");
    auto& flashAnimator = flash.addComponent<engine::FrameAnimator>();
    // The event sits exactly at the clip's end, so it must still fire when the time reaches the
    // full duration.
    flashAnimator.addState("flash", {.duration = 0.3f, .events = {{0.3f, game::AutoDeactive::eventName}}});
    flash.addComponent<game::AutoDeactive>();
    engine::GameObject& trail = scene_->createObject("Trail");
    auto& trailAnimator = trail.addComponent<engine::FrameAnimator>();
    // The clip loops, so only the event at 0.2 seconds can stop this animator.
    trailAnimator.addState(
        "trail", {.duration = 0.3f, .loop = true, .events = {{0.2f, game::AnimationEventObj::eventName}}});
    trail.addComponent<game::AnimationEventObj>();
    step();
    flashAnimator.play("flash");
    trailAnimator.play("trail");
    // 0.25 lies between the two events: the trail's at 0.2 has fired, the flash's at 0.3 has not.
    // The next step takes the total to 0.35.
    step(0.25);
    EXPECT_TRUE(flash.activeSelf());
    EXPECT_FALSE(trailAnimator.enabled()) << "stopped where it was";
    EXPECT_TRUE(trail.activeSelf());
    step(0.1);
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(SkillObjects, AnImpactIsDestroyedOnceItAndEverythingBelowHaveFinished) {
    engine::GameObject& impact = effect("Impact", "impact", false);
    impact.addComponent<game::ImpactEffect>();
    engine::GameObject& sparks = impact.createChild("Sparks");
    sparks.addComponent<engine::SkeletonAnimation>(rigs().get("effect")).play("slash", false);
    step(0.32);
    ASSERT_EQ(scene_->find("Impact"), &impact) << "its own burst still plays";
    // Both clips start afresh here, so the next 0.32 seconds count from this point and the
    // object's age does not matter.
    impact.getComponent<engine::SkeletonAnimation>()->play("slash", false);  // a longer tail below keeps it
    sparks.getComponent<engine::SkeletonAnimation>()->play("impact", false);
    step(0.32);
    ASSERT_EQ(scene_->find("Impact"), &impact);
    // 0.42 seconds after the restart both clips are over, and the object is gone from the scene,
    // not merely hidden.
    step(0.1);
    EXPECT_EQ(scene_->find("Impact"), nullptr);

    engine::GameObject& glow = effect("Glow", "impact", true);
    glow.addComponent<game::ImpactEffect>();
    step(2);
    EXPECT_EQ(scene_->find("Glow"), &glow) << "a looping effect never ends";
}

TEST_F(SkillObjects, ATrailDrawsInFrontOfTheFighters) {
    engine::GameObject& trail = effect("Trail", "slash", true);
    trail.addComponent<game::SetOrderLayer>();
    // The order is read after one frame, which gives SetOrderLayer its chance to set it on the
    // skeleton of the same object.
    step();
    EXPECT_EQ(trail.getComponent<engine::SkeletonAnimation>()->orderInLayer, 12);
}

}  // namespace

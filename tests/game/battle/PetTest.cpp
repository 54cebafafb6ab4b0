// The pet of "SUMMON" in a real battle (its damage, its two sweeps, the end
// that stops every tween) and the fireball rain of the later boss fights.

#include "BattleFixture.h"
#include "engine/anim/Tween.h"
#include "engine/core/Scene.h"
#include "game/battle/pet/EffectGame.h"
#include "game/battle/pet/PetAnimation.h"
#include "game/data/ButtonTimeCountDown.h"
#include "game/player/PlayerData.h"
#include "game/skills/SkillData.h"

using game::GameSave;

namespace {

constexpr float flyIn = 1.2f;  // the "fly" clip of the pet's rig, up to its "done"

// Each test builds its battle through battle(), then triggers the pet with summon() and advances
// the clock by hand, so every expected state below is tied to seconds counted from the summon.
class PetTest : public BattleFixture {
  protected:
    /// A battle of one Grunt per turn with "SUMMON" learned at `summonLevel`
    /// and the player's attack at `atk`.
    game::GameManager& battle(int summonLevel = 1, int atk = 100) {
        // Skill level and attack are stored before enter(), so that the battle starts with them;
        // the damage test checks that the attack really arrived.
        data().skillData->getASkill("SUMMON")->level = summonLevel;
        data().playerData->atk = atk;
        addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
        game::GameManager& gm = enter(1);
        // Taken anew on each call, because a test that enters several battles would otherwise keep
        // the pet of an earlier one.
        pet_ = gm._petAnim;
        return gm;
    }
    /// Presses the pet's button with its cooldown (which runs from the
    /// battle's start) over.
    void summon(game::GameManager& gm) {
        // Slot 3 is the pet's button. A ratio of 0 stands for a finished cooldown, which spares
        // the test the wait before callPetSupport().
        gm.btnTimeCountDowns[3]->ratio = 0;
        gm.callPetSupport();
    }
    engine::GameObject& rig() const { return pet_->rigRoot(); }
    float rigX() const { return rig().transform().worldPosition().x; }

    game::PetAnimation* pet_ = nullptr;
};

TEST_F(PetTest, DamageIsTheSkillValueWhateverTheHeroAttack) {
    struct Case {
        int summonLevel;
        int atk;
    };
    // The first two cases differ only in attack and must give the same pet damage; the third
    // raises only the skill level, so the expected value follows the skill table.
    for (const Case c : {Case{1, 10}, Case{1, 5000}, Case{3, 10}}) {
        game::GameManager& gm = battle(c.summonLevel, c.atk);
        // The battle's damageAtt holds the NORMAL-ATK value on top of the player's attack. Taking
        // it off must leave c.atk; without this check, an attack that never reached the battle
        // would make the test pass for nothing.
        ASSERT_EQ(GameSave::current().damageAtt - data().skillData->getDamageAskill("NORMAL-ATK"), c.atk);
        const int skillDamage = data().skillData->getDamageAskill("SUMMON");
        ASSERT_GT(skillDamage, 0);
        startTurn(gm);
        game::Enemies* grunt = gm.enemiesPlaying.at(0);
        // Plenty of health, so that the Grunt outlasts the beam and its damageHit can still be
        // read afterwards.
        grunt->HP = 1000000;
        GameSave::current().heroOneHit = 0;  // no critical roll
        summon(gm);
        game().run(flyIn + 6);  // the sweeps cross the whole section
        EXPECT_EQ(GameSave::current().damagePet, skillDamage)
            << "level " << c.summonLevel << ", attack " << c.atk;
        // The enemy's defence comes off the pet's damage, with a floor of 1 when the defence is
        // the larger.
        EXPECT_EQ(grunt->damageHit, std::max(1, skillDamage - grunt->defend));
        EXPECT_LT(grunt->HP, 1000000) << "the beam touched the Grunt";
    }
}

TEST_F(PetTest, FliesInThenSweepsRightToLeftAndBackThenGoesAway) {
    game::GameManager& gm = battle();
    startTurn(gm);
    // Moved off its default place before the summon, since the rig's start is measured from the
    // hero at that moment: 6 - 10 = -4.
    gm.hero->transform().position.x = 6;
    summon(gm);
    EXPECT_TRUE(rig().activeSelf());
    EXPECT_EQ(rig().transform().position, (engine::Vec3{-4, -1, 0})) << "ten units left of the hero";
    EXPECT_FALSE(pet_->boxFake->activeSelf()) << "no damage while flying in";

    game().run(flyIn + 0.05);
    // The sweep runs from 5 units beyond one door to 5 units beyond the other; doors at -5.5 and
    // 22.5 would give -10.5 and 27.5.
    const float left = gm.doorLeft->transform().position.x - 5,
                right = gm.doorRight->transform().position.x + 5;
    // The sweep is already 0.05 s old here. A crossing takes 5 s, so over 38 units the rig has
    // moved about 0.38, which the tolerance of 0.5 allows for.
    EXPECT_NEAR(rigX(), right, 0.5f);
    EXPECT_FLOAT_EQ(rig().transform().worldPosition().y, 1.08f);
    EXPECT_FLOAT_EQ(pet_->transform().rotationY, 180) << "faces left on the first sweep";
    // The pet has one beam object per direction: bem1 while it goes left, bem on the way back.
    // They must never show together.
    EXPECT_TRUE(pet_->bem1->activeSelf());
    EXPECT_FALSE(pet_->bem->activeSelf());
    EXPECT_TRUE(pet_->effect->activeSelf());
    EXPECT_TRUE(pet_->boxFake->activeSelf());

    game().run(2.45);  // half way, at an even pace
    EXPECT_NEAR(rigX(), (left + right) / 2, 0.5f);
    // Now 5.2 s after the flight in (0.05 + 2.45 + 2.7). The turn comes at 5.1 s, so the rig has
    // been on its way back for about 0.1 s, hence the wider tolerance of 1.
    game().run(2.7);
    EXPECT_NEAR(rigX(), left, 1) << "just turned back at the left end";
    EXPECT_FLOAT_EQ(pet_->transform().rotationY, 0) << "faces right on the way back";
    EXPECT_TRUE(pet_->bem->activeSelf());
    EXPECT_FALSE(pet_->bem1->activeSelf());

    // 10.18 s after the flight in: the 5 s way back is complete, but the two waits of 5.1 s end
    // only at 10.2 s, so the pet still stands at the right end.
    game().run(4.98);
    EXPECT_FLOAT_EQ(rigX(), right);
    EXPECT_TRUE(rig().activeSelf()) << "the second wait is 5.1 s";
    // 10.28 s, just past the end of the second wait.
    game().run(0.1);
    EXPECT_FALSE(rig().activeSelf());
    EXPECT_FALSE(pet_->boxFake->activeSelf());
    EXPECT_FALSE(pet_->effect->activeSelf());
    EXPECT_FALSE(pet_->bem->activeSelf());
}

TEST_F(PetTest, TheEndStopsEveryTweenOfTheBattleAndOfThePool) {
    game::GameManager& gm = battle();
    summon(gm);
    // The pet leaves 10.2 s after its flight in, so the two walkers below start about 0.3 s before
    // that, and the 0.4 s run that follows crosses the end.
    game().run(flyIn + 9.9);
    engine::GameObject& here = game().engine().scenes().activeScene()->createObject("Walker");
    engine::GameObject& pooled = game().engine().scenes().persistentScene().createObject("PooledWalker");
    // 50 units in 20 s is 2.5 units a second: the walk is far from finished when the pet leaves,
    // so a tween that has stopped was stopped by the end and did not just run out.
    engine::Tween::moveTo(here, {50, 0, 0}, 20, engine::Ease::Linear);
    engine::Tween::moveTo(pooled, {50, 0, 0}, 20, engine::Ease::Linear);
    game().run(0.4);
    EXPECT_FALSE(rig().activeSelf());
    EXPECT_FALSE(engine::Tween::isMoving(here));
    EXPECT_FALSE(engine::Tween::isMoving(pooled)) << "enemies live in the persistent scene";
    // A position above 0 proves that the walker had been moving. A surviving tween would add 2.5
    // units in the next second, so an unchanged x shows a real stop.
    const float stoppedAt = here.transform().position.x;
    EXPECT_GT(stoppedAt, 0);
    game().run(1);
    EXPECT_EQ(here.transform().position.x, stoppedAt);
}

TEST_F(PetTest, ASecondSummonStartsFromTheHeroAgain) {
    game::GameManager& gm = battle();
    summon(gm);
    // Past the 10.2 s the first visit takes, so the second summon meets a pet that has gone away.
    game().run(flyIn + 10.5);
    ASSERT_FALSE(rig().activeSelf());
    gm.hero->transform().position.x = 3;
    summon(gm);
    EXPECT_TRUE(rig().activeSelf());
    // Measured from the hero's new place, 3 - 10 = -7, not from where the first visit began or
    // ended.
    EXPECT_EQ(rig().transform().position, (engine::Vec3{-7, -1, 0}));
    EXPECT_FLOAT_EQ(pet_->transform().rotationY, 0);
    game().run(flyIn + 0.05);
    // The damage box opens again after the second flight in, so nothing left over from the first
    // visit blocks it.
    EXPECT_TRUE(pet_->boxFake->activeSelf());
}

class FireballRain : public BattleFixture {
  protected:
    /// Plays a level of one Grunt per turn up to its one boss, as if it were
    /// level `level` of map `map` (the rain's rule reads them when the boss comes).
    game::GameManager& reachBoss(int map, int level) {
        addLevel("9-3", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Brute", "1", "3"});
        game::GameManager& gm = enter(3);
        // Overwritten after enter(), so the level played is still 9-3 while the rain's rule sees
        // the map and level under test.
        game::DataHolder::selection().selectedMap = map;
        game::DataHolder::selection().selectedlevel = level;
        for (int turn = 0; turn < 3; ++turn) {
            startTurn(gm);
            kill(1);
        }
        // EXPECT and not ASSERT, because a googletest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(onField(), 1) << "the boss";
        return gm;
    }
    /// Lets the game run until a fireball is falling; false after `seconds`.
    bool waitForShot(double seconds) {
        // Steps of 0.05 s, twenty to the second: 6 seconds make 120 steps. Stopping at the first
        // step with a shot in the air leaves the test at the start of the fall, to within one
        // step.
        for (int frames = static_cast<int>(seconds * 20); frames > 0; --frames) {
            game().run(0.05);
            if (game::GameManager::Instance->autoFire->isMove) return true;
        }
        return false;
    }
};

TEST_F(FireballRain, OnlyTheLaterLevelsOfTheSecondMap) {
    struct Case {
        int map, level;
        bool rain;
    };
    // 2-10 and 2-11 lie on either side of the threshold, and 1-20 shows that a high level is not
    // enough on the first map.
    for (const Case c : {Case{2, 11, true}, Case{2, 20, true}, Case{2, 10, false}, Case{1, 20, false}})
        EXPECT_EQ(game::GameManager::firesAtBoss(c.map, c.level), c.rain) << c.map << "-" << c.level;
}

TEST_F(FireballRain, EveryThreeSecondsTheRingMarksTheHeroAndTheFireballFalls) {
    game::GameManager& gm = reachBoss(2, 12);
    game::EffectGame& fire = *gm.autoFire;
    // Together with the next wait this brackets the first shot between 2.8 and 3.1 s after the
    // boss came.
    EXPECT_FALSE(waitForShot(2.8)) << "three seconds after the boss came";
    ASSERT_TRUE(waitForShot(0.3));
    EXPECT_EQ(fire.target, gm.hero);
    EXPECT_TRUE(gm.ringTager->activeSelf());
    // Read at launch, as the mark the ring has to reach while the fireball falls.
    const float heroX = gm.hero->transform().position.x;
    game().run(0.55);
    EXPECT_FLOAT_EQ(gm.ringTager->transform().worldPosition().x, heroX) << "the ring slides under the hero";
    EXPECT_FALSE(fire.isMove) << "burst by now";
    EXPECT_TRUE(fire.effImpact->activeSelf() || fire.effImpactGround->activeSelf());
    // 0.55 s have already passed since the shot was seen, so this covers up to 2.85 s and the wait
    // after it up to 3.15 s.
    EXPECT_FALSE(waitForShot(2.3));
    EXPECT_TRUE(waitForShot(0.3)) << "the next one three seconds after the last";
}

TEST_F(FireballRain, StopsAtVictoryAndResumesAfterAContinue) {
    game::GameManager& gm = reachBoss(2, 12);
    ASSERT_TRUE(waitForShot(3.1));
    gm.gameLose();
    game().run(2);  // the one in flight lands
    // Six seconds would hold two shots at the rain's usual pace.
    EXPECT_FALSE(waitForShot(6)) << "nothing more falls on a lost battle";
    gm.continuePlay();
    // The waits are counted in ordinary seconds, so the time scale is set to 1 and not left to
    // what the defeat made of it.
    game().engine().time().setTimeScale(1);
    EXPECT_TRUE(waitForShot(3.1));
    // Straight after a successful wait, so the boss dies while a fireball is in the air, which is
    // the case the next two checks need.
    kill(1);  // the boss: victory
    EXPECT_FALSE(gm.autoFire->isMove) << "the fireball in flight is called off";
    EXPECT_FALSE(gm.autoFire->eff->activeSelf());
    EXPECT_FALSE(waitForShot(6));
}

TEST_F(FireballRain, NoneInOtherBossFights) {
    // The last level below the threshold, so the rule is also seen at work in a running battle;
    // seven seconds would be enough for two shots.
    reachBoss(2, 10);
    EXPECT_FALSE(waitForShot(7));
}

}  // namespace

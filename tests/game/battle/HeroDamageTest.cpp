// Blows taken by the hero: defence, the critical roll, the minimum of one,
// death, and regeneration.

#include "HeroFixture.h"
#include "ShownNumber.h"
#include "engine/core/Random.h"
#include "game/battle/drops/ScoreEffect.h"
#include "game/data/Runtime.h"

using game::GameSave;

namespace {

// These tests steer the critical roll through heroGetOneHit, a chance in percent: 100 forces a
// critical blow and 0 rules it out.
class HeroDamage : public HeroFixture {};

// One row of the table: the raw blow, the hero's defence, whether the roll is critical, and the
// damage that must come out.
struct Blow {
    int damage;
    int defend;
    bool critical;
    int taken;
};

TEST_F(HeroDamage, DefenceAndTheCriticalRoll) {
    // The order matters: the critical factor of 1.5 is applied and truncated first, then defence
    // is subtracted, then the result is raised to at least 1. The lowest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    const Blow blows[] = {
        {50, 60, false, 1},    // defence above the blow: still 1
        {50, 60, true, 15},    // trunc(75) - 60
        {100, 20, false, 80},  //
        {100, 20, true, 130},  // trunc(150) - 20
        {33, 0, true, 49},     // trunc(49.5)
        {0, 0, false, 1},      //
        // At the int limits the blow holds there instead of wrapping.
        {2147483647, 0, true, 2147483647},
        {-2147483647 - 1, 2147483647, false, 1},
    };
    game::Hero& hero = spawn();
    for (const Blow& blow : blows) {
        // The hero is shared by all rows and the blow of 2147483647 kills it. Without resetting
        // HP, isDie and endGame, hit() would ignore the row after it.
        hero.HP = 1000;
        hero.isDie = false;
        GameSave::current().endGame = false;
        hero.defend = blow.defend;
        GameSave::current().heroGetOneHit = blow.critical ? 100 : 0;
        hero.hit(blow.damage);
        EXPECT_EQ(hero.damageHit, blow.taken) << blow.damage << " vs " << blow.defend;
        // HP is not held at zero: the largest blow leaves 1000 - 2147483647, which still fits an
        // int.
        EXPECT_EQ(hero.HP, 1000 - blow.taken);
    }
}

TEST_F(HeroDamage, TheSeededRollMakesOneBlowInTenCritical) {
    game::Hero& hero = spawn();
    // Seeded after spawn(), so random numbers drawn while the hero is built cannot shift the
    // sequence.
    game::GameRandom::get().seed(7);
    hero.defend = 0;
    int critical = 0;
    for (int i = 0; i < 1000; ++i) {
        // Refilled each time, since ten plain blows of 100 would otherwise kill the hero and end
        // the rolls.
        hero.HP = 1000;
        hero.hit(100);
        // rdOneHit keeps the roll of the last blow, so the expected damage follows from it: 0 to 9
        // gives 150, anything higher gives 100.
        ASSERT_EQ(hero.damageHit, hero.rdOneHit < 10 ? 150 : 100) << "roll " << hero.rdOneHit;
        critical += hero.rdOneHit < 10;
    }
    // About 100 criticals are expected in 1000 blows, with a standard deviation near 9.5, so the
    // limits lie roughly four deviations out.
    EXPECT_GT(critical, 60);
    EXPECT_LT(critical, 140);
}

TEST_F(HeroDamage, BlowsFlashAndFloatAsWhiteOrRedNumbersThatFadeAway) {
    game::Hero& hero = spawn();
    // The digit images are reached through a shared instance, which must exist before the first
    // blow shows a number. It is created only if none is there yet.
    if (!game::ResourceImage::ins)
        hero.gameObject().scene().createObject("Digits").addComponent<game::ResourceImage>();
    const auto& digits = *game::ResourceImage::ins;
    hero.defend = 0;
    GameSave::current().heroGetOneHit = 0;
    // Plain and critical blows use separate effects, so the second number does not replace the
    // first and both can be read together: 40, and 40 * 1.5 = 60.
    hero.hit(40);
    EXPECT_TRUE(hero.bgHitEffect->activeSelf()) << "the hit flash shows";
    GameSave::current().heroGetOneHit = 100;
    hero.hit(40);
    const game::NumberRise& plain = *hero.hitEffect->txtSave;
    const game::NumberRise& critical = *hero.oneHitEffect->txtSave;
    EXPECT_EQ(shownNumber(plain, digits.numberWhite), 40);
    EXPECT_EQ(shownNumber(critical, digits.numberRed), 60) << "a critical blow is red";
    EXPECT_GT(plain.gameObject().transform().worldPosition().y, hero.transform().worldPosition().y)
        << "above the hero";
    step(0.4);
    EXPECT_TRUE(plain.showing() && critical.showing()) << "rising";
    step(0.6);
    EXPECT_FALSE(plain.showing() || critical.showing()) << "gone";
    EXPECT_EQ(shownNumber(plain, digits.numberWhite), -1) << "its digits hide";
    EXPECT_FALSE(hero.bgHitEffect->activeSelf()) << "and the flash switches itself off";
}

TEST_F(HeroDamage, TheHeroDiesAtZeroAndNotBefore) {
    game::Hero& hero = spawn();
    GameSave::current().heroGetOneHit = 0;
    hero.defend = 0;
    hero.HP = 10;
    hero.hit(9);
    EXPECT_FALSE(hero.isDie);
    EXPECT_EQ(hero.HP, 1);
    hero.hit(1);
    EXPECT_TRUE(hero.isDie);
    EXPECT_EQ(hero.HP, 0);
    EXPECT_TRUE(GameSave::current().endGame) << "death reports the defeat";
    EXPECT_TRUE(hero.dieEffectPar->activeSelf());
    EXPECT_EQ(clip(), "dead");
    for (engine::GameObject* box : hero.allBoxAttack) EXPECT_FALSE(box->activeSelf()) << box->name();
}

// Takes the three conditions that block a blow one at a time: battle ended, game paused, hero
// dead.
TEST_F(HeroDamage, ADeadHeroOrADecidedBattleTakesNoBlows) {
    game::Hero& hero = spawn();
    hero.defend = 0;
    hero.HP = 100;
    GameSave::current().endGame = true;
    hero.hit(50);
    EXPECT_EQ(hero.HP, 100);
    GameSave::current().endGame = false;
    GameSave::current().gamePasue = true;
    hero.hit(50);
    EXPECT_EQ(hero.HP, 100);
    GameSave::current().gamePasue = false;
    hero.hit(500);
    ASSERT_TRUE(hero.isDie);
    // Death also sets endGame, so it is cleared here to leave isDie as the only thing that can
    // stop the next blow.
    GameSave::current().endGame = false;  // as a continue would, before reviving
    const int hp = hero.HP;
    hero.hit(50);
    EXPECT_EQ(hero.HP, hp);
}

TEST_F(HeroDamage, RegenerationTicksEveryFiveSecondsUpToFull) {
    // Learned before spawn(), whose first frame reads the hero's battle-start values.
    learn("RESTORE-HP", 1);
    game::Hero& hero = spawn();
    hero.numHpRestore = 40;
    hero.HP = hero.HpBefore - 50;
    // The extra 0.1 puts each check just past a tick. From 50 short, the first tick restores 40,
    // the second only the missing 10, and the third nothing.
    step(5.1);
    EXPECT_EQ(hero.HP, hero.HpBefore - 10);
    step(5);
    EXPECT_EQ(hero.HP, hero.HpBefore);
    step(5);
    EXPECT_EQ(hero.HP, hero.HpBefore);
}

TEST_F(HeroDamage, NoRegenerationBeforeTheTutorialIsDoneOrWhenDead) {
    learn("RESTORE-HP", 1);
    game::Hero& hero = spawn();
    // Cleared after spawn(), which sets it from the saved preference. The 10.1 seconds would
    // otherwise hold two ticks.
    flow_->tutorialDone = false;
    hero.HP = hero.HpBefore - 50;
    step(10.1);
    EXPECT_EQ(hero.HP, hero.HpBefore - 50);
    flow_->tutorialDone = true;
    // Set directly rather than through hit(), so HP stays 50 short and a tick would be visible.
    hero.isDie = true;
    step(10);
    EXPECT_EQ(hero.HP, hero.HpBefore - 50);
}

}  // namespace

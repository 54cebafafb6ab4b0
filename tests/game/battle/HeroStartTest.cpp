// The hero's values at the start of a battle: from the player record and the
// learned skills, raised by the bonus video, replaced in the tutorial battle.

#include "HeroFixture.h"

using game::GameSave;

namespace {

// Sets up skills, the bonus flag or the tutorial mark, spawns the hero, and compares its fields
// and the damages in GameSave with sums worked out from the player record. The order matters: the
// hero reads these sources during the frame that spawn() runs, so whatever a test prepares must
// come before that call. The expected values are computed from the loaded data, so most of them
// follow when the content is rebalanced.
class HeroStart : public HeroFixture {};

TEST_F(HeroStart, ReadsThePlayerAndPublishesTheAttackDamages) {
    learn("FAST-PUNCH", 2);
    const game::Hero& hero = spawn();
    const int atk = player().atk;
    EXPECT_EQ(hero.HP, player().hp);
    EXPECT_EQ(hero.HpBefore, player().hp);
    EXPECT_EQ(hero.defend, player().def);
    EXPECT_EQ(hero.level, player().level);
    EXPECT_EQ(GameSave::current().damageAtt, atk + skills().getDamageAskill("NORMAL-ATK"));
    EXPECT_EQ(hero.damage, GameSave::current().damageAtt);
    EXPECT_EQ(GameSave::current().damageRotation, atk + skills().getDamageAskill("TORNADO"));
    EXPECT_EQ(GameSave::current().damageSkill2, atk + skills().getDamageAskill("FAST-PUNCH"));
    EXPECT_EQ(GameSave::current().damageSkill3, 100) << "no third skill learned: the default stays";
    EXPECT_EQ(hero.numSKillActive, 0);
    // Cut to a whole number, not rounded: 110 HP would give 16.5 and so 16.
    EXPECT_EQ(hero.HpDyingOut, static_cast<int>(player().hp * 0.15));
    EXPECT_FLOAT_EQ(hero.speed, 10);
    EXPECT_FALSE(hero.returnDamage);
    EXPECT_TRUE(game::Hero::flags().heroCanAttack);
}

TEST_F(HeroStart, TheLastLearnedThirdSkillWins) {
    learn("FAST-SHOOT", 1);
    learn("NOVAORB", 1);
    const game::Hero& hero = spawn();
    // Both skills are learned, but NOVAORB replaces FAST-SHOOT in the number as well as in the
    // damage.
    EXPECT_EQ(hero.numSKillActive, 3);
    EXPECT_EQ(GameSave::current().damageSkill3, player().atk + skills().getDamageAskill("NOVAORB"));
}

TEST_F(HeroStart, SpeedGrowsByATenthOfTheSkillEffectTruncated) {
    int level = 1;
    // Looks for a level whose effect is not a multiple of ten, since otherwise cutting and exact
    // division give the same speed. An effect of 15 gives 10 + 1 = 11 and not 11.5. The level
    // found stays learned for the spawn below.
    while (skills().getASkill("ADD-SPEED") && level <= 10) {
        learn("ADD-SPEED", level);
        if (skills().getEffectASkill("ADD-SPEED") % 10 != 0) break;
        ++level;
    }
    const int effect = skills().getEffectASkill("ADD-SPEED");
    ASSERT_NE(effect % 10, 0) << "needs a level whose effect is not a multiple of 10";
    EXPECT_FLOAT_EQ(spawn().speed, static_cast<float>(10 + effect / 10));
}

TEST_F(HeroStart, ReturnDamageIsTheEffectAsAFraction) {
    learn("RETURN-DAMAGE", 3);
    const game::Hero& hero = spawn();
    EXPECT_TRUE(hero.returnDamage);
    // An effect of 30 becomes 0.3; the float divisor keeps the division from cutting it to 0.
    EXPECT_FLOAT_EQ(hero.percentReturnDamage, skills().getEffectASkill("RETURN-DAMAGE") / 100.0f);
}

TEST_F(HeroStart, TheBonusVideoRaisesEverythingButTheSpinByATenth) {
    learn("FAST-PUNCH", 1);
    learn("SOLRAY", 1);
    game::DataHolder::selection().watchedVideoAddStat = true;
    const game::Hero& hero = spawn();
    const int atk = player().atk;
    // The tenth is cut before it is added: 133 gives 13.3, so 133 + 13 = 146. For damages it is
    // taken from the sum of attack and skill, not from each part.
    auto raised = [](int v) { return v + static_cast<int>(v * 0.1); };
    EXPECT_EQ(hero.HP, raised(player().hp));
    EXPECT_EQ(hero.HpBefore, hero.HP);
    EXPECT_EQ(hero.defend, raised(player().def));
    EXPECT_EQ(GameSave::current().damageAtt, raised(atk + skills().getDamageAskill("NORMAL-ATK")));
    EXPECT_EQ(hero.damage, GameSave::current().damageAtt);
    EXPECT_EQ(GameSave::current().damageSkill2, raised(atk + skills().getDamageAskill("FAST-PUNCH")));
    EXPECT_EQ(GameSave::current().damageSkill3, raised(atk + skills().getDamageAskill("SOLRAY")));
    EXPECT_EQ(GameSave::current().damageRotation, atk + skills().getDamageAskill("TORNADO"));
    // Taken from the raised HP, so the bonus has to be applied before this limit is worked out.
    EXPECT_EQ(hero.HpDyingOut, static_cast<int>(hero.HP * 0.15));
}

TEST_F(HeroStart, TheTutorialBattleCannotBeLost) {
    // Undoes the mark the fixture sets in SetUp(), and has to come before spawn().
    GameSave::setPrefsInt("theFirstGamePlay", 0);
    game::Hero& hero = spawn();
    EXPECT_EQ(hero.HP, 999999);
    EXPECT_EQ(hero.HpBefore, 999999);
    EXPECT_EQ(hero.defend, 99999);
    hero.hit(5000);
    // Even a critical 5000, which is 7500, stays below the defence of 99999, so the blow takes the
    // minimum of 1 whatever the roll.
    EXPECT_EQ(hero.HP, 999998);
}

}  // namespace

/*
 * Exercises single enemies outside a running battle: spawn values, blows, death and its rewards,
 * knock-back, walking and the templates they are cloned from. A typical test takes a Grunt from
 * the fixture, sets its fields by hand, triggers one action and reads the result at once, or after
 * some game time where movement or a delay is involved. The critical threshold, the difficulty and
 * the drop bonuses are shared settings, not fields of the enemy. The fixture restores the first
 * two after each test, but a test that sets the experience bonus has to clear it itself.
 */
#include <gmock/gmock.h>

#include "EnemyFixture.h"
#include "ShownNumber.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Saturate.h"
#include "game/battle/drops/EnemiesPooling.h"
#include "game/battle/drops/ScoreEffect.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/flow/GameManager.h"
#include "game/effects/ResourceImage.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"

namespace {

using game::Enemies;

class EnemiesTest : public EnemyFixture {
  protected:
    // The row of the worked example: hp 100 growing by 1.2 a level.
    game::EnemyDefine row{"Grunt", 100, 20, 10, 50, 0.3f, 1.2f};

    // Tests compare this count before and after a kill rather than with a fixed number. The code
    // must name an existing mission, since the result is dereferenced unchecked.
    int missionDone(const char* code) { return data().missionData->getMission(code)->done; }
    int achievementDone(const char* code) { return data().achievementData->getAchievementSave(code)->done; }
};

TEST_F(EnemiesTest, SpawnScalesByLevelThenDifficulty) {
    struct Case {
        int difficulty, hp, damage, exp;
    };
    // f = 1.2^3 = 1.728: hp 172, damage 34, exp 86; Normal adds half, Hard 70 %.
    for (const Case c : {Case{0, 172, 34, 86}, Case{1, 258, 51, 129}, Case{2, 292, 57, 146}}) {
        game::DataHolder::selection().difficult = c.difficulty;
        Enemies& enemy = makeEnemy(0);
        enemy._enemyDefine = &row;
        enemy.level = 3;
        // Level, definition and difficulty must be in place before this call, which derives the
        // values from them. Each value is cut to a whole number before the difficulty applies: 100
        // × 1.728 = 172.8 becomes 172, and half more is 258, whereas 172.8 × 1.5 would give 259.
        // On Hard, 34 × 1.7 = 57.8 becomes 57.
        enemy.resetObjStart();
        EXPECT_EQ(enemy.HP, c.hp) << "difficulty " << c.difficulty;
        EXPECT_EQ(enemy.damage, c.damage) << "difficulty " << c.difficulty;
        EXPECT_EQ(enemy.EXP, c.exp) << "difficulty " << c.difficulty;
        EXPECT_EQ(enemy.damageBefore, enemy.damage);
        EXPECT_FLOAT_EQ(enemy.speed, 0.3f);
        EXPECT_FALSE(enemy.isDie);
    }
}

// Traced examples: 30 against 40 would be -10 and so becomes 1, while its critical blow is 45 - 40
// = 5. 31 against 0 is 46.5 when critical, cut to 46. In the last case 0 minus the smallest int is
// one more than the largest int, so the blow must stop at that largest value.
TEST_F(EnemiesTest, HitsAgainstDefenceWithAndWithoutCritical) {
    struct Case {
        int damage, defend, plain, critical;
    };
    // Below 1 becomes 1; a critical blow is trunc(damage × 1.5 − defence).
    // At the int limits a blow holds there instead of wrapping into healing.
    for (const Case c :
         {Case{30, 40, 1, 5}, Case{100, 40, 60, 110}, Case{15, 30, 1, 1}, Case{31, 0, 31, 46},
          Case{2147483647, 0, 2147483647, 2147483647}, Case{0, -2147483647 - 1, 2147483647, 2147483647}}) {
        for (const bool critical : {false, true}) {
            // The digit sprites are needed to show a number and are reached through one shared
            // instance, so it is created only when absent.
            if (!game::ResourceImage::ins) scene().createObject("Digits").addComponent<game::ResourceImage>();
            criticalRolls(critical ? 100 : 0);
            Enemies& enemy = makeEnemy(0);
            enemy.HP = 1000;
            enemy.defend = c.defend;
            enemy.hit(c.damage);
            const int expected = critical ? c.critical : c.plain;
            EXPECT_EQ(enemy.damageHit, expected)
                << c.damage << " vs " << c.defend << (critical ? " critical" : "");
            EXPECT_EQ(enemy.HP, engine::saturatingSub(1000, expected));
            // The two kinds of blow show their number through different effect objects, so the
            // right one has to be picked before its text is read.
            const game::ScoreEffect* shown = critical ? enemy.oneHitEffect : enemy.hitEffect;
            ASSERT_NE(shown->txtSave, nullptr);
            // White digits for a plain blow, red for a critical one; above 99999 the display holds there.
            const auto& palette =
                critical ? game::ResourceImage::ins->numberRed : game::ResourceImage::ins->numberWhite;
            EXPECT_EQ(shownNumber(*shown->txtSave, palette), std::min(expected, 99999))
                << "the number shown is the one taken";
        }
    }
}

TEST_F(EnemiesTest, SeededRollsAreCriticalBelowFifteen) {
    // A fixed seed repeats the same rolls on each run, so the bounds on the count below cannot
    // fail by chance.
    game::GameRandom::get() = engine::Random(7);
    Enemies& enemy = makeEnemy(0);
    enemy.defend = 40;
    int criticals = 0;
    for (int i = 0; i < 400; ++i) {
        // Refilled before every blow: at 60 or more a time the enemy would otherwise soon die and
        // ignore the remaining hits.
        enemy.HP = 1000;
        enemy.hit(100);
        const bool critical = enemy.rdOneHit < 15;
        criticals += critical;
        ASSERT_EQ(enemy.damageHit, critical ? 110 : 60) << "roll " << enemy.rdOneHit;
    }
    // With 15 of the 100 possible rolls critical, about 60 of 400 blows are expected, and the
    // bounds leave 30 on either side.
    EXPECT_GT(criticals, 30);
    EXPECT_LT(criticals, 90);
}

TEST_F(EnemiesTest, DiesBelowZeroNotAtZero) {
    criticalRolls(0);
    Enemies& enemy = makeEnemy(0);
    enemy.HP = 10;
    enemy.defend = 0;
    enemy.hit(10);
    EXPECT_EQ(enemy.HP, 0);
    EXPECT_FALSE(enemy.isDie);
    // With no defence this takes exactly 1, moving the hit points from 0 to -1, which is the first
    // value that kills.
    enemy.hit(1);
    EXPECT_TRUE(enemy.isDie);
    const int hpAfterDeath = enemy.HP;
    enemy.hit(50);  // a dead enemy takes no more blows
    EXPECT_EQ(enemy.HP, hpAfterDeath);
    // The body stays for a while after death and must be switched off by the time 3.1 s have
    // passed.
    game().run(3.1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(EnemiesTest, OnlyAnInterruptibleEnemyPlaysItsHitAndReacts) {
    criticalRolls(0);
    game::Hero& hero = makeHero(-3);
    for (const bool interruptible : {false, true}) {
        Enemies& enemy = makeEnemy(0, &hero);
        enemy._listSkill = {true, true};
        enemy.HP = 1000;
        enemy.canGetHit = interruptible;  // false: walking or attacking
        // A value far outside the range checked below, so a target found inside it can only have
        // been set by the reaction.
        enemy.posFllow = -100;
        enemy.speed = 1;  // a slow walk: still under way when checked
        enemy.hit(50);
        // The loss is 50 less the enemy's own defence, whatever the template gives it, so the
        // defence is added back here.
        EXPECT_EQ(enemy.HP, 1000 - 50 + enemy.defend);
        const auto* clip = enemy._animations->skeleton->state().clip();
        // Without a current clip the left side is false, which is the right answer for the enemy
        // that must not react.
        EXPECT_EQ(clip && clip->name == enemy._animations->hit, interruptible);
        game().run(0.5);
        // The avoid reaction walks to 3..5 units right of the hero, at -3.
        EXPECT_EQ(enemy.posFllow >= 0 && enemy.posFllow <= 2, interruptible) << enemy.posFllow;
    }
}

TEST_F(EnemiesTest, HitsAreIgnoredWhileTheBattleIsHalted) {
    Enemies& enemy = makeEnemy(0);
    enemy.HP = 100;
    // The flag is shared by the whole game, and the fixture's SetUp() clears it again for the next
    // test.
    game::GameSave::current().endGame = true;
    enemy.hit(50);
    EXPECT_EQ(enemy.HP, 100);
}

TEST_F(EnemiesTest, SkillBoxesKnockBackAwayFromTheHeroPlainBlowsDoNot) {
    criticalRolls(0);
    game::Hero& hero = makeHero(-3);
    struct Case {
        const char* tag;
        float heroX, movedBy;
    };
    for (const Case c : {Case{"mutilSkill", -3, 0.5f}, Case{"circle", 3, -0.5f}, Case{"heroAtt", -3, 0},
                         Case{"tornado", -3, 0}}) {
        // The push points away from the hero, so his side decides its sign: from -3 the enemy at 0
        // goes to 0.5, from 3 it goes to -0.5.
        hero.gameObject().transform().position.x = c.heroX;
        Enemies& enemy = makeEnemy(0, &hero);
        // High enough to survive any of these boxes, so that a death does not interfere with the
        // movement being measured.
        enemy.HP = 100000;
        auto& box = scene().createObject("box");
        box.setTag(c.tag);
        enemy.onTriggerEnter(box);
        game().run(0.3);
        EXPECT_NEAR(enemy.gameObject().transform().position.x, c.movedBy, 1e-3) << c.tag;
        // Every box must hurt, including the two that do not push.
        EXPECT_LT(enemy.HP, 100000) << c.tag;
    }
}

TEST_F(EnemiesTest, BossKillCountsOnlyKillBoss) {
    const int kills = data().playerData->totalKillMons;
    for (const bool boss : {true, false}) {
        const int bossBefore = missionDone("KILL-BOSS"), monsBefore = missionDone("KILL-MONS");
        const int monsterBefore = achievementDone("KILL-MONSTER");
        Enemies& enemy = makeEnemy(0);
        enemy.isBoss = boss;
        // From 0 any blow kills, as even one fully blocked still takes 1.
        enemy.HP = 0;
        enemy.hit(5);
        ASSERT_TRUE(enemy.isDie);
        EXPECT_EQ(missionDone("KILL-BOSS") - bossBefore, boss ? 1 : 0);
        EXPECT_EQ(missionDone("KILL-MONS") - monsBefore, boss ? 0 : 1);
        EXPECT_EQ(achievementDone("KILL-MONSTER") - monsterBefore, boss ? 0 : 1);
    }
    // Two enemies died but the total rises by one, because the boss is left out of it.
    EXPECT_EQ(data().playerData->totalKillMons, kills + 1);
}

TEST_F(EnemiesTest, DeathPaysExperienceWithTheBonusAndReturnsToThePool) {
    scene().createObject("pool").addComponent<game::EnemiesPooling>();
    game::Hero& hero = makeHero(-3);
    Enemies& enemy = makeEnemy(0, &hero);
    enemy.EXP = 50;
    game::GameConfig::current().addExpDropBase = 30;
    auto& player = *data().playerData;
    const int exp = player.exp;
    // A level-up could change the stored experience, so the test requires room for the whole
    // reward: 50 + 50 × 30 / 100 = 65.
    ASSERT_GT(player.getNextLevelExp() - exp, 65);  // no level-up in between
    enemy.HP = 0;
    enemy.hit(5);
    // Cleared by hand because the fixture's TearDown() does not reset this bonus, and a later test
    // would inherit it.
    game::GameConfig::current().addExpDropBase = 0;
    EXPECT_EQ(player.exp, exp + 65);  // the hero's record gains it at once
    EXPECT_THAT(game::EnemiesPooling::instance->listEnemy, ::testing::Contains(&enemy));
}

// The largest experience a definition can hold, with a bonus on top, holds
// at the largest int: the hero gains, never loses.
TEST_F(EnemiesTest, AHugeExperienceWithTheBonusDoesNotWrap) {
    scene().createObject("pool").addComponent<game::EnemiesPooling>();
    game::Hero& hero = makeHero(-3);
    Enemies& enemy = makeEnemy(0, &hero);
    enemy.EXP = std::numeric_limits<int>::max();
    game::GameConfig::current().addExpDropBase = 30;
    auto& player = *data().playerData;
    const int level = player.level;
    enemy.HP = 0;
    enemy.hit(5);
    game::GameConfig::current().addExpDropBase = 0;
    // So large a reward must raise the level. A sum that wrapped would turn negative, and either
    // check would reveal it.
    EXPECT_GT(player.level, level);
    EXPECT_GE(player.exp, 0);
}

TEST_F(EnemiesTest, ReturnDamageCostsTheEnemyTheReturnedShare) {
    criticalRolls(0);
    game::Hero& hero = makeHero(-1);
    hero.defend = 0;
    hero.returnDamage = true;
    hero.percentReturnDamage = 0.2f;
    Enemies& enemy = makeEnemy(0, &hero);
    enemy.HP = 500;
    enemy.defend = 25;
    // The share is 50 × 0.2 = 10, taking 500 to 490. The enemy's defence of 25 plays no part,
    // since it would have reduced the loss to 1.
    enemy.triggerHero(50);
    EXPECT_EQ(enemy.HP, 490);
}

TEST_F(EnemiesTest, WalkTargetStaysOnItsSideUnlessADoorIsInTheWay) {
    game::Hero& hero = makeHero(0);
    Enemies& enemy = makeEnemy(3, &hero);
    enemy.speed = 0.3f;
    enemy.distanceMin = 1;
    enemy.distanceMax = 2;
    // The target can differ from call to call, so the range is checked over twenty choices instead
    // of one.
    for (int i = 0; i < 20; ++i) {
        enemy.control();
        EXPECT_GE(enemy.posFllow, 1) << "right of the hero, it keeps right";
        EXPECT_LE(enemy.posFllow, 2);
    }
    EXPECT_TRUE(engine::Tween::isMoving(enemy.gameObject()));

    // A right door at 3 leaves no room on the right (2-unit margin): it crosses over.
    auto& holder = scene().createObject("battle");
    holder.setActive(false);
    auto& battle = holder.addComponent<game::GameManager>(game().session().battleContext());
    battle.doorRight = &scene().createObject("doorRight");
    battle.doorRight->transform().position.x = 3;
    // The enemy learns of the doors through this pointer. With the margin, the door at 3 limits
    // targets to 1, while the enemy wants to stand 1 to 2 units away.
    enemy._gamemanager = &battle;
    for (int i = 0; i < 20; ++i) {
        enemy.control();
        EXPECT_LE(enemy.posFllow, -1);
        EXPECT_GE(enemy.posFllow, -2);
    }
}

TEST_F(EnemiesTest, EveryKindHasATemplateThatBuilds) {
    // This name hides the fixture's own row, so the loop checks the game's real definitions and
    // not the worked example.
    for (const auto& row : game().assets().enemiesDefine->list) {
        // Stops the test before a missing template is instantiated, and names the kind concerned.
        ASSERT_TRUE(templates().has(row._name)) << row._name;
        Enemies* enemy = templates().instantiate(row._name, scene());
        ASSERT_NE(enemy, nullptr) << row._name;
        EXPECT_EQ(enemy->code, row._name);
        ASSERT_NE(enemy->_animations, nullptr) << row._name;
        EXPECT_NE(enemy->_animations->boxFake, nullptr) << row._name;
        EXPECT_EQ(enemy->_animations->parrent, enemy) << "clone points into its own copy";
    }
    EXPECT_GE(templates().names().size(), 6u);
}

}  // namespace

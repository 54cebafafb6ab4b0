// The enemy species: the template registry building their classes, and
// the rules of their attacks that a seeded source makes checkable.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <typeinfo>

#include "EnemyFixture.h"
#include "app/Console.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/enemies/BoxTriggerEvent.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/species/Bogcrawler.h"
#include "game/battle/species/ChaosBoss.h"
#include "game/battle/species/Glacior.h"
#include "game/battle/species/Golemite.h"
#include "game/battle/species/HuskOverride.h"
#include "game/battle/species/HuskSkill.h"
#include "game/battle/species/Murkel.h"
#include "game/battle/species/ShieldMan.h"
#include "game/battle/species/ShieldManBoss.h"
#include "game/battle/species/ShieldManBox.h"
#include "game/battle/species/SpearKnight.h"
#include "game/battle/species/Tyrannox.h"
#include "game/data/ContentLoader.h"
#include "game/sound/VolumeSettings.h"

namespace fs = std::filesystem;

namespace {

using game::Enemies;

// Checks each enemy species in three ways: as the class its template builds, as the damage, clip,
// box and movement its attacks produce, and as the errors its template file can raise. Most tests
// create an enemy through `make`, call an attack or `control()` directly, then read the enemy's
// fields or let the game run for the parts that take time. The random source is seeded where an
// attack is drawn by chance, and criticals are fixed so damage can be compared exactly. Later
// fixtures add a walled section, a shard already launched, and a temporary content folder. The
// last test plays whole battles through the console.
class SpeciesTest : public EnemyFixture {
  protected:
    // The exact damage figures in the tests rely on both settings. They are made after the base
    // set-up, so they are the values in force when a test body starts.
    void SetUp() override {
        EnemyFixture::SetUp();
        criticalRolls(0);
        game::GameSave::current().heroGetOneHit = 0;
    }
    // The one-hit setting and the hero's flags are reached through static accessors and are not
    // members of the fixture, so they outlast a test. They are put back here, so a spinning or
    // jumping hero does not carry over into the next test.
    void TearDown() override {
        game::GameSave::current().heroGetOneHit = 10;
        game::Hero::flags().jumping = false;
        game::Hero::flags().is_longRotation = false;
        EnemyFixture::TearDown();
    }

    /// A `kind` from its template at `x`, active, aimed at `hero`.
    template <class T>
    T& make(const char* kind, float x, game::Hero* hero) {
        // The position is written before activation, so the enemy is already at `x` when it comes
        // alive, and y keeps the height the instance came with. The hero is assigned last, so the
        // test's own target is in place on return whatever activation did to the field.
        Enemies* enemy = templates().instantiate(kind, scene());
        enemy->gameObject().transform().position = {x, enemy->posYBefore, 0};
        enemy->gameObject().setActive(true);
        enemy->hero = hero;
        T* species = dynamic_cast<T*>(enemy);
        EXPECT_NE(species, nullptr) << kind;
        return *species;
    }
    // With a defence of 0 the damage passed to the hero equals the HP lost, which lets the tests
    // compare whole numbers such as 90 / 3 = 30.
    game::Hero& heroWithoutGuard(float x) {
        game::Hero& hero = makeHero(x);
        hero.defend = 0;
        return hero;
    }
    static std::string playing(Enemies& enemy) {
        const auto* clip = enemy._animations->skeleton->state().clip();
        // An enemy with no clip yields an empty name, so a comparison with an expected clip fails
        // with a readable message and nothing null is dereferenced.
        return clip ? clip->name : "";
    }
    static float x(Enemies& enemy) { return enemy.gameObject().transform().worldPosition().x; }
};

// `typeid` of the dereferenced pointer gives the dynamic type and matches it exactly, so a species
// built as plain `Enemies` fails here. The Grunt row checks the reverse: a kind without a species
// must be the base class itself. The null check has to come first, because `typeid` on a
// dereferenced null pointer throws.
TEST_F(SpeciesTest, EachKindIsBuiltWithItsOwnClass) {
    struct Case {
        const char* kind;
        const std::type_info& type;
    };
    const Case cases[] = {
        {"Tyrannox", typeid(game::Tyrannox)},       {"Glacior", typeid(game::Glacior)},
        {"SpearKnight", typeid(game::SpearKnight)}, {"ShieldManBoss", typeid(game::ShieldManBoss)},
        {"ShieldMan", typeid(game::ShieldMan)},     {"ChaosBoss", typeid(game::ChaosBoss)},
        {"Bogcrawler", typeid(game::Bogcrawler)},   {"HuskOverride", typeid(game::HuskOverride)},
        {"Golemite", typeid(game::Golemite)},       {"Murkel", typeid(game::Murkel)},
        {"Grunt", typeid(game::Enemies)},
    };
    for (const Case& c : cases) {
        Enemies* enemy = templates().instantiate(c.kind, scene());
        ASSERT_NE(enemy, nullptr) << c.kind;
        EXPECT_EQ(typeid(*enemy), c.type) << c.kind;
        EXPECT_EQ(enemy->code, c.kind);
    }
}

// A template holds pointers to its own children, so each copy must have them bound again to the
// copy's objects. Were they left pointing at the template, an enemy would open a box or throw a
// shard that is not its own.
TEST_F(SpeciesTest, ExtraBoxesAndTheShardAreBoundInEachCopy) {
    game::Hero& hero = makeHero(-3);
    auto& knight = make<game::SpearKnight>("SpearKnight", 0, &hero);
    ASSERT_NE(knight.boxRotation, nullptr);
    EXPECT_EQ(knight.boxRotation->parent(), &knight.gameObject()) << "the copy's own box, not the template's";
    // The knight's normal box and the box its animation component holds must be one object, since
    // the `box_enable` event goes to the animation component while the attack code looks at
    // `boxNormal`.
    EXPECT_EQ(knight.boxNormal, knight._animations->boxFake);

    auto& boss = make<game::ShieldManBoss>("ShieldManBoss", 0, &hero);
    ASSERT_NE(boss.boxSkill, nullptr);
    EXPECT_NE(boss.boxSkill->getComponent<game::ShieldManBox>(), nullptr);
    // The box takes the rush's damage from its owner and sends returned damage back to it, so the
    // link must lead to this boss.
    EXPECT_EQ(boss.boxSkill->getComponent<game::ShieldManBox>()->parrent, &boss);

    auto& glacior = make<game::Glacior>("Glacior", 0, &hero);
    ASSERT_NE(glacior.box, nullptr);
    ASSERT_NE(glacior.boxSkillCircle, nullptr);
    EXPECT_TRUE(glacior.boxSkillCircle->getComponent<game::BoxTriggerEvent>()->is_Skill);
    EXPECT_NE(glacior.audioLaser, nullptr) << "sounds from the template file";

    auto& husk = make<game::HuskOverride>("HuskOverride", 0, &hero);
    ASSERT_NE(husk.objSkill, nullptr);
    auto* shard = husk.objSkill->getComponent<game::HuskSkill>();
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->parrent, &husk);
    EXPECT_NE(shard->audio_impact, nullptr);
}

// Counts how often `control()` picks each move over 600 seeded draws. An even split has a standard
// deviation of about 0.02 at that size, so 0.42 to 0.58 leaves nearly four on either side. For two
// in three, the limits 0.59 and 0.74 leave about as much.
TEST_F(SpeciesTest, TyrannoxSplitsItsChoicesByTheWindow) {
    game::GameRandom::get() = engine::Random(21);
    struct Case {
        float heroX;
        // Share of the first outcome: the plain attack in the window, the
        // blast outside it.
        double low, high;
    };
    // In the window (0.7..2.2) attack or dash evenly; outside it blast twice
    // as often as walk on.
    for (const Case c : {Case{-1.5f, 0.42, 0.58}, Case{-5, 0.59, 0.74}}) {
        game::Hero& hero = makeHero(c.heroX);
        auto& rex = make<game::Tyrannox>("Tyrannox", 0, &hero);
        rex.damageBefore = 100;
        // Tyrannox stands at 0, so a hero at -1.5 is 1.5 away and inside the window, while one at
        // -5 is beyond its outer edge of 2.2.
        const bool inWindow = c.heroX > -2.2f;
        int first = 0;
        const int draws = 600;
        for (int i = 0; i < draws; ++i) {
            // No attack sets -1, so a value still there after `control()` proves that the chosen
            // move did not touch the damage. It also keeps the previous draw's 80 or 100 from
            // passing for this one's.
            rex.damage = -1;
            rex.control();
            const std::string clip = playing(rex);
            if (inWindow && rex.rdSkill == 0) {
                EXPECT_EQ(clip, "attack");
                EXPECT_EQ(rex.damage, 100) << "the plain attack restores the full value";
            } else if (inWindow) {
                EXPECT_EQ(clip, "walk") << "the dash runs before its strike";
                // The dash and the blast both carry 80 percent of `damageBefore`: 100 becomes 80.
                // The share is taken from `damageBefore`, so repeated draws do not shrink it
                // further.
                EXPECT_EQ(rex.damage, 80);
            } else if (rex.rdSkill < 2) {
                EXPECT_EQ(clip, "skill");
                EXPECT_EQ(rex.damage, 80);
            } else {
                EXPECT_EQ(clip, "walk");
                EXPECT_EQ(rex.damage, -1) << "a walk leaves the attack alone";
            }
            // `rdSkill` means different things on the two sides. In the window 0 is the plain
            // attack; outside it both 0 and 1 are the blast, which gives the two in three.
            first += inWindow ? rex.rdSkill == 0 : rex.rdSkill < 2;
        }
        const double share = static_cast<double>(first) / draws;
        EXPECT_GE(share, c.low) << "hero at " << c.heroX;
        EXPECT_LE(share, c.high) << "hero at " << c.heroX;
    }
}

// Calls each attack variant by member pointer, bypassing the random choice, and checks its factor
// on the scaled attack of 170: 1 for the punch and the ring, 1.5 for the smash (255) and 2 for the
// laser (340).
TEST_F(SpeciesTest, GlaciorMultipliesItsScaledAttack) {
    // Template attack 100 at level 0 on Hard: 100 + 70.
    game::EnemyDefine row{"Glacior", 1000, 100, 10, 50, 0.45f, 1.04f};
    game::DataHolder::selection().difficult = 2;
    game::Hero& hero = makeHero(-1.5f);
    struct Case {
        void (game::Glacior::*variant)();
        int damage;
        const char* clip;
    };
    for (const Case c :
         {Case{&game::Glacior::punchBase, 170, "attack"}, Case{&game::Glacior::punchExplosive, 255, "smash"},
          Case{&game::Glacior::skillExplosive, 340, "laser"},
          Case{&game::Glacior::skillCircle, 170, "ring"}}) {
        auto& glacior = make<game::Glacior>("Glacior", 0, &hero);
        glacior._enemyDefine = &row;
        glacior.level = 0;
        // This works out `damageBefore` from the row, the level and the chosen difficulty, so all
        // three are set beforehand. The assertion after it keeps a scaling error from showing up
        // as a wrong factor.
        glacior.resetObjStart();
        ASSERT_EQ(glacior.damageBefore, 170);
        (glacior.*c.variant)();
        EXPECT_EQ(glacior.damage, c.damage) << c.clip;
        EXPECT_EQ(playing(glacior), c.clip);
    }
}

// Follows `count` through its cycle of 1, 2, 0: two plain punches, then an explosive attack that
// resets it. Twelve seeds are tried because the third attack is drawn at random, and the test
// needs to see both of its forms.
TEST_F(SpeciesTest, GlaciorExplodesEveryThirdAttackAndKeepsTheWideBox) {
    game::Hero& hero = makeHero(-1.5f);
    bool sawPunch = false, sawLaser = false;
    for (int seed = 1; seed <= 12; ++seed) {
        game::GameRandom::get() = engine::Random(seed);
        auto& glacior = make<game::Glacior>("Glacior", 0, &hero);
        glacior.damageBefore = 100;
        // Read before the first attack, because an explosive attack resizes the box for good. Each
        // seed gets a new Glacior, so the first two punches are measured against the template's
        // size again.
        const engine::Vec2 templateBox = glacior.box->size;
        for (int i = 1; i <= 2; ++i) {
            glacior.attack();
            EXPECT_EQ(glacior.count, i);
            EXPECT_EQ(playing(glacior), "attack");
            EXPECT_EQ(glacior.damage, 100);
            EXPECT_EQ(glacior.box->size.x, templateBox.x);
        }
        glacior.attack();
        EXPECT_EQ(glacior.count, 0);
        // `rdAction` 2 stands for the laser; any other value here is the smash. The draw decides
        // the clip, the damage (200 or 150 from 100) and the width of the box (28 or 20).
        const bool laser = glacior.rdAction == 2;
        (laser ? sawLaser : sawPunch) = true;
        EXPECT_EQ(playing(glacior), laser ? "laser" : "smash");
        EXPECT_EQ(glacior.damage, laser ? 200 : 150);
        const engine::Vec2 wide = laser ? engine::Vec2{28, 3} : engine::Vec2{20, 3};
        EXPECT_EQ(glacior.box->size.x, wide.x);
        EXPECT_EQ(glacior.box->size.y, wide.y);
        // The next plain punches hit for the plain value through the wide box.
        for (int i = 1; i <= 2; ++i) {
            // A plain punch sets the damage back to 100 but leaves the box as it is, so the wider
            // reach lasts beyond the explosive attack.
            glacior.attack();
            EXPECT_EQ(glacior.damage, 100);
            EXPECT_EQ(glacior.box->size.x, wide.x) << "punch " << i << " after the explosion";
        }
    }
    EXPECT_TRUE(sawPunch && sawLaser) << "both explosive attacks came up";
}

// The first section: doors at -5.5 and 22.5, the hero's blows reach from
// -3.5 to 20.5 (a door's 2-unit margin).
class ReachTest : public SpeciesTest {
  protected:
    static constexpr float leftEnd = -3.5f, rightEnd = 20.5f;
    // The manager is added to an object that is already inactive, as the tests want it only as the
    // holder of the two doors that bound an enemy's moves.
    void SetUp() override {
        SpeciesTest::SetUp();
        auto& holder = scene().createObject("battle");
        holder.setActive(false);
        battle_ = &holder.addComponent<game::GameManager>(game().session().battleContext());
        battle_->doorLeft = &scene().createObject("doorLeft");
        battle_->doorLeft->transform().position.x = -5.5f;
        battle_->doorRight = &scene().createObject("doorRight");
        battle_->doorRight->transform().position.x = 22.5f;
    }
    template <class T>
    T& inSection(const char* kind, float x, game::Hero& hero) {
        // Linking the manager gives the enemy the doors to respect. The 1000 HP keep it alive
        // through the hits that set off some of the moves, so a death cannot cut the movement
        // short.
        T& enemy = make<T>(kind, x, &hero);
        enemy._gamemanager = battle_;
        enemy.HP = 1000;
        return enemy;
    }
    /// The enemy's x range over `seconds` of play, frame by frame.
    std::pair<float, float> travel(Enemies& enemy, double seconds) {
        // The range begins with the present position and is widened after every fixed step, so an
        // enemy that passes a limit and comes back is still caught. Looking only at the final
        // position would miss that.
        float lo = x(enemy), hi = x(enemy);
        for (double t = 0; t < seconds; t += engine::Time::fixedStep) {
            game().run(engine::Time::fixedStep);
            lo = std::min(lo, x(enemy));
            hi = std::max(hi, x(enemy));
        }
        return {lo, hi};
    }
    game::GameManager* battle_ = nullptr;
};

// Each case starts a move that would overshoot if nothing held it. The shield boss at 1 rushes 5
// units left to -4, past -3.5; the knight aims at 18 + 4 = 22, past 20.5; the Archer at 20.2 backs
// away to at least 23.2. The whole path must stay between the two ends, with a thousandth of a
// unit for rounding.
TEST_F(ReachTest, NoMoveOfAnEnemyLeavesTheHerosReach) {
    struct Case {
        const char* move;
        float heroX;
        std::function<Enemies&(game::Hero&)> start;
    };
    const Case cases[] = {
        {"an Archer's avoid reaction by the right door", 19.5f,
         [this](game::Hero& hero) -> Enemies& {
             auto& archer = inSection<Enemies>("Archer", 20.2f, hero);
             archer.canGetHit = true;  // standing idle: a hit makes it back away 3..5 units
             archer.hit(1);
             return archer;
         }},
        {"a knock-back at the margin", 19,
         [this](game::Hero& hero) -> Enemies& {
             auto& grunt = inSection<Enemies>("Grunt", 20.4f, hero);
             auto& blow = scene().createObject("blow");
             blow.setTag("mutilSkill");
             grunt.onTriggerEnter(blow);
             return grunt;
         }},
        {"the shield boss's rush toward the left door", -3,
         [this](game::Hero& hero) -> Enemies& {
             auto& boss = inSection<game::ShieldManBoss>("ShieldManBoss", 1, hero);
             boss.skill();  // 5 units toward the hero, past it
             return boss;
         }},
        {"the spear knight's charge past the hero", 18,
         [this](game::Hero& hero) -> Enemies& {
             auto& knight = inSection<game::SpearKnight>("SpearKnight", 17, hero);
             knight.gameObject().transform().rotationY = knight.vectorMoveRotion.y;  // facing right
             knight.attack2();  // to 4 units past the hero
             return knight;
         }},
        {"Tyrannox's leap beside the hero at the right end", 20.5f,
         [this](game::Hero& hero) -> Enemies& {
             auto& rex = inSection<game::Tyrannox>("Tyrannox", 16, hero);
             // The side and the distance of the leap are drawn at random, so one leap could land
             // inside by luck. The target `posFllow` is checked after each of the six, since
             // `travel` only starts watching once they are over.
             for (int i = 0; i < 6; ++i) {
                 rex.skill_2();  // 1..2 units to either side of the hero
                 game().run(0.5);
                 EXPECT_LE(rex.posFllow, rightEnd);
             }
             return rex;
         }},
    };
    for (const Case& c : cases) {
        game::Hero& hero = makeHero(c.heroX);
        Enemies& enemy = c.start(hero);
        const auto [lo, hi] = travel(enemy, 4);
        EXPECT_GE(lo, leftEnd - 1e-3) << c.move;
        EXPECT_LE(hi, rightEnd + 1e-3) << c.move;
        // Both are removed and one more step is run, so the next case begins with its own hero and
        // enemy and not with a leftover one in the way.
        enemy.gameObject().destroy();
        hero.gameObject().destroy();
        game().run(engine::Time::fixedStep);
    }
}

// The damage is a third of the boss's in all three states, 90 / 3 = 30; only the half-unit push
// depends on what the hero is doing. Spinning and jumping each cancel the push on their own.
TEST_F(SpeciesTest, ShieldRushDealsAThirdAndKnocksBackUnlessTheHeroSpinsOrJumps) {
    struct Case {
        const char* state;
        bool spinning, jumping;
        float pushed;
    };
    for (const Case c : {Case{"standing", false, false, -0.5f}, Case{"spinning", true, false, 0},
                         Case{"jumping", false, true, 0}}) {
        game::Hero& hero = heroWithoutGuard(-4);
        auto& boss = make<game::ShieldManBoss>("ShieldManBoss", 0, &hero);
        boss.damage = 90;
        // 4 units away: past the window, within the rush's reach of 8.
        boss.control();
        EXPECT_EQ(playing(boss), "rush");
        EXPECT_FLOAT_EQ(boss.pos.x, -5);
        // The flags are set after `control()` has chosen the rush and before the contact, so they
        // can affect the contact but not the choice of move.
        game::Hero::flags().is_longRotation = c.spinning;
        game::Hero::flags().jumping = c.jumping;
        const int hp = hero.HP;
        // The contact is made by calling the handler, which gives one hit at a known moment. HP is
        // compared before the game runs on, so nothing that happens during the rush can blur the
        // 30.
        boss.boxSkill->getComponent<game::ShieldManBox>()->onTriggerEnter(hero.gameObject());
        EXPECT_EQ(hp - hero.HP, 30) << c.state;
        game().run(0.7);
        EXPECT_NEAR(hero.gameObject().transform().position.x, -4 + c.pushed, 1e-3) << c.state;
        EXPECT_NEAR(x(boss), -5, 1e-3) << "the rush ends 5 units nearer the hero";
        game::Hero::flags().is_longRotation = game::Hero::flags().jumping = false;
    }
}

// The returned share is taken from the reduced damage and not from the boss's full 90: 90 / 3 =
// 30, and half of that is 15. The boss's defence of 7 is there to show that it is not subtracted
// from returned damage, as the loss must still be exactly 15.
TEST_F(SpeciesTest, ShieldRushReturnsDamageOnTheThird) {
    game::Hero& hero = heroWithoutGuard(-4);
    hero.returnDamage = true;
    hero.percentReturnDamage = 0.5f;
    auto& boss = make<game::ShieldManBoss>("ShieldManBoss", 0, &hero);
    boss.damage = 90;
    boss.HP = 1000;
    boss.defend = 7;
    boss.boxSkill->getComponent<game::ShieldManBox>()->onTriggerEnter(hero.gameObject());
    EXPECT_EQ(boss.HP, 1000 - 15) << "half of the 30 passed to the hero";
}

class HuskShardTest : public SpeciesTest {
  protected:
    // The damage is set before `attack()`, so the shard flies with 40 from the start. The hero
    // stands 6 units to the left with no defence, so a hit costs exactly that much.
    void SetUp() override {
        SpeciesTest::SetUp();
        hero_ = &heroWithoutGuard(-6);
        husk_ = &make<game::HuskOverride>("HuskOverride", 0, hero_);
        husk_->damage = 40;
        husk_->attack();  // facing left, where the hero is
        shard_ = husk_->objSkill->getComponent<game::HuskSkill>();
    }
    /// Launched half a second into the swing, aimed 1.5 s later.
    void untilAimed() {
        // The swing needs half a second, so 0.55 s is just past the launch, and another 1.5 s
        // takes the shard through its hovering. The tests calling this start their own timing with
        // the flight only just begun.
        game().run(0.55);
        ASSERT_TRUE(husk_->objSkill->activeSelf());
        EXPECT_FALSE(shard_->isMove) << "it hovers before it flies";
        game().run(1.5);
        ASSERT_TRUE(shard_->isMove);
    }
    game::Hero* hero_ = nullptr;
    game::HuskOverride* husk_ = nullptr;
    game::HuskSkill* shard_ = nullptr;
};

// The two runs straddle the limit: at 4.8 s the shard must still be there, at 5.2 s it must be
// gone. The expected path is 18 * 4.8 = 86.4 units, and the 1.5 units of tolerance equal about
// 0.08 s of flight.
TEST_F(HuskShardTest, ShardThatHitsNothingVanishesFiveSecondsIntoItsFlight) {
    untilAimed();
    const engine::Vec3 from = husk_->objSkill->transform().worldPosition();
    game().run(4.8);
    ASSERT_TRUE(husk_->objSkill->activeSelf());
    const engine::Vec3 d = husk_->objSkill->transform().worldPosition() - from;
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 18 * 4.8, 1.5)
        << "18 units a second, whatever the husk does";
    game().run(0.4);
    EXPECT_FALSE(husk_->objSkill->activeSelf());
}

// The order matters: the ground is touched first, then the hero, so the second contact finds a
// shard that has already burst. The impact lasts a second, hence the checks at 0.9 s and 1.1 s.
TEST_F(HuskShardTest, ShardOnThePlatformBurstsWithoutHurtingTheHero) {
    untilAimed();
    auto& ground = scene().createObject("Ground");
    ground.setTag("platform");
    const int hp = hero_->HP;
    shard_->onTriggerEnter(ground);
    EXPECT_FALSE(shard_->isMove);
    EXPECT_FALSE(shard_->isBox);
    EXPECT_FALSE(shard_->obj->activeSelf());
    EXPECT_TRUE(shard_->impact->activeSelf());
    shard_->onTriggerEnter(hero_->gameObject());
    EXPECT_EQ(hero_->HP, hp) << "a burst shard hurts no more";
    game().run(0.9);
    EXPECT_TRUE(husk_->objSkill->activeSelf()) << "the impact shows for a second";
    game().run(0.2);
    EXPECT_FALSE(husk_->objSkill->activeSelf());
}

// Return damage is set to the full 100 percent, so even a small leak back to the husk would show
// in its HP. This differs from the shield rush, where the boss does take its share back.
TEST_F(HuskShardTest, ShardOnTheHeroHurtsWithTheHuskAttackAndNoReturnDamage) {
    hero_->returnDamage = true;
    hero_->percentReturnDamage = 1;
    const int huskHp = husk_->HP;
    untilAimed();
    // Read after the wait, so only what the contact itself costs is counted.
    const int hp = hero_->HP;
    shard_->onTriggerEnter(hero_->gameObject());
    EXPECT_EQ(hp - hero_->HP, 40);
    EXPECT_EQ(husk_->HP, huskHp);
    EXPECT_TRUE(shard_->impact->activeSelf());
}

TEST_F(SpeciesTest, AHitThatCutsAnAttackShortClosesItsBox) {
    game::Hero& hero = makeHero(-1.2f);
    auto& knight = make<game::SpearKnight>("SpearKnight", 0, &hero);
    knight.HP = 1000;
    knight.canGetHit = true;  // the knight's attacks leave it interruptible
    knight.attack1();
    // The clip's event is sent by hand, which opens the box at once without playing the thrust up
    // to that frame. The hit then arrives while the box is open.
    knight._animations->onEvent("box_enable");
    ASSERT_TRUE(knight.boxNormal->activeSelf());
    knight.hit(10);
    EXPECT_EQ(playing(knight), "hit");
    EXPECT_FALSE(knight.boxNormal->activeSelf()) << "the thrust never reaches its box_disable";
}

// `activeSelf` is the shard's own switch and does not follow the husk's, so hiding the husk alone
// would leave it on. Without a reset the old shard would reappear in flight when the husk is used
// again.
TEST_F(HuskShardTest, HuskBackFromThePoolComesWithoutItsShard) {
    untilAimed();
    husk_->gameObject().setActive(false);  // fell with the shard in flight, hidden 3 s later
    husk_->gameObject().setActive(true);   // taken again for the next battle
    EXPECT_FALSE(husk_->objSkill->activeSelf());
}

// The audio source keeps the last clip given to it, so reading it shows which sound had the final
// word. The first blow leaves 40 of 50 HP and must ring; the second kills at 5 HP, and an impact
// sound started after the death would have replaced the death clip.
TEST_F(SpeciesTest, KindSoundsAreNotPlayedForIgnoredHits) {
    game::Hero& hero = makeHero(-3);
    auto& golem = make<game::Golemite>("Golemite", 0, &hero);
    game::VolumeSettings::current().setSound(1);
    golem.HP = 50;
    golem.defend = 0;
    golem.hit(10);
    EXPECT_EQ(golem._audio->clip(), golem.audioImpact) << "a blow that lands rings";
    golem.HP = 5;
    golem.hit(10);
    ASSERT_TRUE(golem.isDie);
    EXPECT_EQ(golem._audio->clip(), golem.audioDie) << "the death sound is not cut by the impact";
}

// Faulty template files: start-up stops naming the file and the field.
class SpeciesContentTest : public ::testing::Test {
  protected:
    // Builds a small content root with just the rig and one enemy folder. The random suffix keeps
    // test processes running side by side out of each other's files. The table names only "Odd",
    // so that one template is all the loader needs, and the knight's data is renamed to match.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tw-species-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "battle/enemies");
        fs::create_directories(root_ / "rigs");
        const fs::path real = game::ContentLoader::defaultRoot();
        fs::copy_file(real / "rigs/enemy.json", root_ / "rigs/enemy.json");
        std::ifstream in(real / "battle/enemies/SpearKnight.json");
        base_ = nlohmann::json::parse(in);
        base_["name"] = "Odd";
        table_.list = {game::EnemyDefine{"Odd", 100, 10, 1, 5, 0.3f, 1.04f}};
    }
    void TearDown() override { fs::remove_all(root_); }

    /// The error loading `file`, or "" when it loads.
    std::string errorOf(const nlohmann::json& file) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // completely written before the loader opens it. Each call replaces the file of the call
        // before.
        std::ofstream(root_ / "battle/enemies/Odd.json") << file.dump();
        try {
            templates_.loadContent(game::ContentLoader(root_), table_);
        } catch (const game::ContentError& e) {
            return e.what();
        }
        return "";
    }

    fs::path root_;
    nlohmann::json base_;
    game::EnemiesDefine table_;
    game::EnemyTemplates templates_;
};

// The unchanged file has to load first; otherwise the errors below could come from the base data
// and not from the change under test. Each case edits a fresh copy, so faults do not pile up.
TEST_F(SpeciesContentTest, FaultsNameTheFileAndField) {
    EXPECT_EQ(errorOf(base_), "") << "the real knight's file loads as another kind";
    struct Case {
        const char* fault;
        std::function<void(nlohmann::json&)> change;
        const char* says;
    };
    const Case cases[] = {
        {"unknown species", [](auto& j) { j["species"] = "Dragon"; }, "species \"Dragon\": no such species"},
        {"missing box", [](auto& j) { j["boxes"].erase(0); },
         "boxes: SpearKnight needs the box \"BoxRotation\""},
        {"box of another species",
         [](auto& j) {
             j["boxes"].push_back({{"name", "BoxSkillCircle"}, {"width", 1}, {"height", 1}});
         },
         "boxes[2].name \"BoxSkillCircle\": not a box of SpearKnight"},
        {"sound of another species", [](auto& j) { j["sounds"][0]["field"] = "audioLaser"; },
         "sounds[0].field \"audioLaser\": not a sound of SpearKnight"},
        {"unknown clip", [](auto& j) { j["sounds"][1]["clip"] = "thunder"; },
         "sounds[1].clip \"thunder\": no such sound clip"},
        {"skill clip not in the rig", [](auto& j) { j["clipSkill3"] = "fly"; },
         "clipSkill3 \"fly\": not in rig \"enemy\""},
        {"skill clip that never hands back", [](auto& j) { j["clipSkill"] = "walk"; },
         "clipSkill \"walk\": no event \"control\""},
        {"plain kind with boxes",
         [](auto& j) {
             j.erase("species");
             // The sounds go as well, so that the boxes are the only species data left for the
             // loader to object to.
             j.erase("sounds");
         },
         "boxes: only a species has boxes of its own"},
        {"plain kind with an unknown attack sound",
         [](auto& j) {
             j.erase("species");
             // Emptying both lists lets the loader get past the species checks and reach the
             // attack sound, the one fault meant here.
             j["boxes"] = nlohmann::json::array();
             j["sounds"] = nlohmann::json::array();
             j["audioAttack"] = "enemy_attack";
         },
         "audioAttack \"enemy_attack\": no such sound clip"},
    };
    for (const Case& c : cases) {
        nlohmann::json file = base_;
        c.change(file);
        const std::string error = errorOf(file);
        EXPECT_THAT(error, ::testing::StartsWith("bad content: battle/enemies/Odd.json: ")) << c.fault;
        EXPECT_THAT(error, ::testing::HasSubstr(c.says)) << c.fault;
    }
}

// Whole battles through the console on the level where each boss is met,
// fought by the bot with a hero grown strong enough to reach the boss.
TEST(SpeciesBotTest, EveryBossIsFoughtAndKilled) {
    const fs::path dir = fs::temp_directory_path() / ("tw-bosses-" + std::to_string(std::random_device{}()));
    app::Options options;
    options.dataDir = dir;
    options.seeded = true;
    options.seed = 3;
    options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
    std::ostringstream out;
    {
        // The console lives in an inner scope, so it is destroyed before its data folder is
        // deleted at the end.
        app::Console console(options, out);
        console.runScript(
            "setint theFirstGamePlay 1; call PlayerData.addExp 3000000; call PlayerData.addEnergy 1000");
        struct Case {
            const char* level;
            const char* boss;
        };
        for (const Case c : {Case{"1-5", "HuskOverride"}, Case{"1-10", "ShieldManBoss"},
                             Case{"1-15", "Tyrannox"}, Case{"1-18", "Glacior"}, Case{"1-20", "ChaosBoss"}}) {
            std::ifstream in(game::ContentLoader::defaultRoot() / "GameData/LevelData" /
                             (std::string(c.level) + ".json"));
            const auto level = nlohmann::json::parse(in);
            // Confirms from the level data that the named boss really is in that level, so a
            // victory below counts as beating that boss.
            ASSERT_THAT(level["boss"].dump(), ::testing::HasSubstr(c.boss)) << c.level;
            int enemies = 0;
            // Each list is flat, three entries per group, with the number of enemies second and
            // written as a string: "Grunt", "10", "1" adds 10. The sum over the three turns and
            // the boss list is what the kill count must equal.
            for (const char* list : {"turn1", "turn2", "turn3", "boss"})
                for (size_t i = 0; i + 2 < level[list].size(); i += 3)
                    enemies += std::stoi(level[list][i + 1].get<std::string>());
            // The buffer is emptied before each battle so that a result from an earlier level
            // cannot be read as this one's.
            out.str("");
            console.runScript(std::string("battle ") + c.level + " 0 bot");
            const std::string printed = out.str();
            // The battle's record is looked up from the end of the output, and everything after
            // its start is parsed, so the record must be the last thing printed.
            const auto line = nlohmann::json::parse(printed.substr(printed.rfind("{\"level\"")));
            EXPECT_EQ(line["result"], "Victory") << c.boss << ": " << printed;
            EXPECT_EQ(line["kills"], enemies) << c.boss << " and every enemy of " << c.level << " killed";
        }
    }
    fs::remove_all(dir);
}

}  // namespace

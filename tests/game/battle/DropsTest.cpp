/*
 * Checks what a kill leaves behind: coins, rubies and materials, the pooled enemy, and the rows
 * that list the loot. Most pickup tests call the components directly: a show call arms a pickup, a
 * touch by an object tagged as the hero moves its worth into the battle's takings, and game time
 * withdraws what was not touched. One test goes through the physics world instead, to cover the
 * colliders being added and removed. The pool test crosses a scene change, because pooled enemies
 * must outlive the scene they died in.
 */
#include <gmock/gmock.h>

#include <set>

#include "EnemyFixture.h"
#include "engine/core/Handle.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/Coin.h"
#include "game/battle/drops/DropSets.h"
#include "game/battle/drops/EnemiesPooling.h"
#include "game/battle/drops/ListCoins.h"
#include "game/battle/drops/MaterialItems.h"
#include "game/battle/drops/MaterialItemsEat.h"
#include "game/battle/drops/RubyEat.h"
#include "game/battle/flow/GameManager.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ResourceItem.h"

namespace {

class DropsTest : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // A bare controller holding the scene's pickup sets; not a running battle.
        auto& holder = scene().createObject("Sets");
        // Switched off before the controller is added, so the component never sits on an active
        // object and no battle flow starts.
        holder.setActive(false);
        battle = &holder.addComponent<game::GameManager>(game().session().battleContext());
        coins = &game::DropSets::build(scene(), *battle);
        heroBox = &scene().createObject("HeroBox");
        // The tag is all that marks this object as the hero, as it carries no Hero component.
        heroBox->setTag("hero");
        // Opens the record that the tests read back through takings.open(), so it has to come
        // before the first pickup is touched.
        battle->takings.start("9-1", 0);
    }

    game::GameManager* battle = nullptr;
    game::ListCoins* coins = nullptr;
    engine::GameObject* heroBox = nullptr;
};

TEST_F(DropsTest, CoinsCarryTheAddGoldBonusAndComeTwoToFourAKill) {
    game::GameConfig::current().addGoldDropBase = 20;
    // v + v × 20 / 100 for base values 1..9: 9 becomes 10, 4 stays 4.
    const std::set<int> possible{1, 2, 3, 4, 6, 7, 8, 9, 10};
    std::set<int> seen;
    for (int kill = 0; kill < 60; ++kill) {
        // Clearing the flag on every coin makes it mark just the coins thrown by the next
        // showCoin(). Otherwise coins from earlier rounds would be counted again.
        for (game::Coin* c : coins->coins) c->cantGetCoin = false;
        coins->showCoin({0, 1, 0});
        int thrown = 0;
        for (game::Coin* c : coins->coins) {
            if (!c->cantGetCoin) continue;
            ++thrown;
            seen.insert(c->getCoin);
        }
        EXPECT_GE(thrown, 2);
        EXPECT_LE(thrown, 4);
    }
    // Equality asks for two things: no value outside the set, and each of its nine values seen at
    // least once in 60 kills. 5 cannot occur, since 4 + 80 / 100 stays 4 in whole numbers and 5 +
    // 100 / 100 is already 6.
    EXPECT_EQ(seen, possible);
}

TEST_F(DropsTest, HeroTouchCollectsEachPickupOnceIntoTheTakings) {
    game::Coin& coin = *coins->coins.front();
    coins->showCoin({0, 1, 0});
    coin.onTriggerEnter(*heroBox);
    // The second touch must add nothing, or the gold would be twice the coin's worth.
    coin.onTriggerEnter(*heroBox);
    EXPECT_EQ(battle->takings.open().gold, coin.getCoin);
    EXPECT_TRUE(coin.rigid->frozen());

    game::RubyEat& ruby = *battle->_rubies.front();
    ruby.OnReady(3);
    ruby.onTriggerEnter(*heroBox);
    ruby.onTriggerEnter(*heroBox);
    EXPECT_EQ(battle->takings.open().rubies, 1);

    game::MaterialItems& material = *battle->_materials.front();
    // With these arguments the first touch adds 2 at index 2. A second touch that still counted
    // would make it 4.
    material.OnShow(3, 2, 5);
    material.onTriggerEnter(*heroBox);
    material.onTriggerEnter(*heroBox);
    EXPECT_EQ(battle->takings.open().materials[2], 2);
    EXPECT_FALSE(material.canEat);
}

TEST_F(DropsTest, UncollectedPickupsAreWithdrawnAfterFiveSeconds) {
    game::RubyEat& ruby = *battle->_rubies.front();
    ruby.OnReady(3);
    EXPECT_THAT(ruby.transform().position.y, ::testing::AnyOf(2.8f, -0.3f));
    game::MaterialItems& material = *battle->_materials.front();
    material.OnShow(1, 1, 0);
    // The two runs bracket the limit: at 4.9 s the ruby can still be taken, at 5.1 s both pickups
    // are gone.
    game().run(4.9);
    EXPECT_TRUE(ruby.canEat);
    game().run(0.2);
    EXPECT_FALSE(ruby.canEat);
    EXPECT_FALSE(material.canEat);
    // A touch after the withdrawal must not pay, even though the object itself still exists.
    ruby.onTriggerEnter(*heroBox);
    EXPECT_EQ(battle->takings.open().rubies, 0);
}

// Through the physics: a ruby shown where the hero stands is picked up on
// the next step, also when the ruby last lay there too, and a hidden ruby
// takes no part in the contacts.
TEST_F(DropsTest, ARubyShownUnderTheHeroIsPickedUpAtOnce) {
    heroBox->addComponent<engine::BoxCollider>(engine::Vec2{4, 8});
    game::RubyEat& ruby = *battle->_rubies.front();
    auto& world = engine::PhysicsWorld::of(game().engine());
    // The count with the ruby hidden is the baseline: showing it must add exactly one collider,
    // and eating it must bring the count back.
    const size_t hidden = world.colliderCount();
    for (int shown = 1; shown <= 2; ++shown) {
        ruby.OnReady(0);
        EXPECT_EQ(world.colliderCount(), hidden + 1) << "shown " << shown;
        game().run(0.05);
        EXPECT_EQ(battle->takings.open().rubies, shown);
        EXPECT_EQ(world.colliderCount(), hidden) << "eaten " << shown;
    }
}

TEST_F(DropsTest, ThePoolKeepsKilledEnemiesUntilTheNextBattleBegins) {
    game::Enemies& enemy = makeEnemy(0);
    // With no hit points left, any blow takes the enemy below zero and kills it. The test makes no
    // pool itself, yet one must exist right after the death.
    enemy.HP = 0;
    enemy.hit(5);
    auto* pool = game::EnemiesPooling::instance;
    ASSERT_NE(pool, nullptr);
    ASSERT_THAT(pool->listEnemy, ::testing::ElementsAre(&enemy));
    // The handle turns false once the enemy is destroyed, so it can be tested after destroyAll(),
    // when the plain reference would dangle.
    const engine::Handle<game::Enemies> kept(&enemy);

    enterScene("NextBattle");  // the pool and its enemies survive the scene change
    game().run(0.1);
    ASSERT_EQ(game::EnemiesPooling::instance, pool);
    ASSERT_TRUE(kept);
    pool->destroyAll();  // the next battle clones its own
    game().run(0.1);
    EXPECT_TRUE(pool->listEnemy.empty());
    EXPECT_FALSE(kept);

    scene().createObject("second pool").addComponent<game::EnemiesPooling>();
    game().run(0.1);
    EXPECT_EQ(game::EnemiesPooling::instance, pool) << "a later pool gives way to the first";
}

}  // namespace

namespace {

TEST_F(DropsTest, ResultRowsShowTheMaterialAndItsAmount) {
    auto& list = scene().createObject("loot");
    game::MaterialItemsEat& row = game::MaterialItemsEat::create(list);
    row.show(2, 5);
    EXPECT_EQ(row.numItems->text, "+5");
    ASSERT_NE(row.img->sprite, nullptr);
    // The first argument of show() indexes the resource list from zero, so 2 must give the icon of
    // resourceItem[2].
    EXPECT_EQ(row.img->sprite->name, data().mainItemsDefine->resourceItem[2].icon);
}

}  // namespace

// The pool's enemies outlive the battle they fought in.

#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace {

class PooledEnemyTest : public BattleFixture {};

TEST_F(PooledEnemyTest, AnEnemyForgetsTheBattleOnceItsSceneIsGone) {
    addLevel("9-1", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    startTurn(gm);
    game().run(1);
    ASSERT_GT(onField(), 0);
    game::Enemies* enemy = gm.enemiesPlaying.front();
    ASSERT_EQ(enemy->_gamemanager.get(), &gm);

    game().engine().scenes().loadScene("MainMenu");
    game().run(0.5);
    EXPECT_FALSE(enemy->_gamemanager);
    enemy->hit(100000000);  // a late blow finds no battle to report to
    game().run(0.1);
}

}  // namespace

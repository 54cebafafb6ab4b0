/*
 * Moves a coin with a Body by stepping the engine at 60 frames a second and checks falling,
 * landing, pushing, freezing and parenting. Gravity acts in each test unless it is set to 0.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

struct Bodies : PhysicsFixture, ::testing::Test {
    GameObject& coinObject = object("Coin", "coin", 0, 2);
    Body& coin = coinObject.addComponent<Body>();
    float y() const { return coinObject.transform().position.y; }
};

TEST_F(Bodies, FallsUnderGravityAndLandsOnTheGroundLine) {
    coin.groundY = -1;
    steps(30);  // half a second
    // Semi-implicit Euler: the drop after n steps is g·dt²·n(n+1)/2.
    EXPECT_NEAR(y(), 2 - 9.81f / 3600 * 30 * 31 / 2, 1e-3f);
    EXPECT_FALSE(coin.grounded());
    steps(30);
    // Free fall would have reached about -2.99 after 60 steps, so the body is held at the line and
    // its velocity cleared.
    EXPECT_FLOAT_EQ(y(), -1);
    EXPECT_TRUE(coin.grounded());
    EXPECT_EQ(coin.velocity, (Vec2{0, 0}));
}

TEST_F(Bodies, PushAddsImpulseOverMassOnce) {
    coin.gravity = 0;
    coin.mass = 2;
    coin.push({6, 0});
    steps(60);
    EXPECT_NEAR(coinObject.transform().position.x, 3, 1e-3f);
    EXPECT_EQ(coin.velocity, (Vec2{3, 0}));
}

TEST_F(Bodies, FrozenBodyStaysIgnoringGravityAndPushesUntilUnfrozen) {
    coin.push({0, 5});
    steps(10);
    const float heldAt = y();
    coin.freeze();
    // A push on a frozen body is dropped, not stored: the velocity stays zero, and only the push
    // after unfreeze() lifts the coin.
    coin.push({0, 100});
    steps(30);
    EXPECT_FLOAT_EQ(y(), heldAt);
    EXPECT_EQ(coin.velocity, (Vec2{0, 0}));

    coin.unfreeze();
    coin.push({0, 6});
    steps(1);
    EXPECT_GT(y(), heldAt);
}

TEST_F(Bodies, MovesOnlyInGameTimeAndWhileSwitchedOn) {
    engine.time().setTimeScale(0);
    steps(10);
    EXPECT_FLOAT_EQ(y(), 2);
    engine.time().setTimeScale(1);
    coin.setEnabled(false);
    steps(10);
    EXPECT_FLOAT_EQ(y(), 2);
    coin.setEnabled(true);
    steps(1);
    EXPECT_LT(y(), 2);
}

TEST_F(Bodies, MovesInWorldSpaceUnderAParent) {
    auto& holder = scene.createObject("Holder");
    holder.transform().position = {10, 10, 0};
    coinObject.setParent(&holder);  // local (0, 2): world (10, 12)
    coin.groundY = 11;
    steps(120);
    EXPECT_FLOAT_EQ(coinObject.transform().worldPosition().y, 11);
    // The ground line is a world height, so landing at 11 under a holder at 10 leaves a local
    // height of 1.
    EXPECT_FLOAT_EQ(y(), 1);
}

}  // namespace
}  // namespace engine::test

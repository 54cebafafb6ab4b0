/*
 * Tests moves that carry an object to a target over game time, stepping the engine and reading
 * positions between steps. Tween is used through static calls that take the object, and an object
 * has one move at a time, so a new one takes over from the old. Completion callbacks add to a
 * shared counter, which shows both that a finished move reports once and that a replaced, killed
 * or destroyed one does not report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Tweens : ::testing::Test {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20, 14, 5, 9)), 7};
    Scene& scene = load(engine);
    GameObject& enemy = place("Enemy", {1, 2, 0});
    int completed = 0;

    GameObject& place(const char* name, Vec3 at) {
        auto& o = scene.createObject(name);
        o.transform().position = at;
        return o;
    }
    Vec3 at(const GameObject& o) const { return o.transform().position; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    std::function<void()> countCompletion() {
        return [this] { ++completed; };
    }

  private:
    static Scene& load(Engine& e) {
        e.scenes().registerScene("Test", [](Scene&) {});
        return e.scenes().loadScene("Test");
    }
};

// OutExpo is 1 − 2^(−10p): p = 0.1 gives 1 − 1/2 = 0.5 and p = 0.5 gives 1 − 1/32 = 0.96875. Past
// p = 1 the share stays at 1.
TEST(TweenEase, SharesOfTheWay) {
    struct Case {
        Ease ease;
        float p, share;
    } cases[] = {
        {Ease::OutExpo, 0, 0},      {Ease::OutExpo, 0.1f, 0.5f}, {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutExpo, 1, 1},      {Ease::OutExpo, 1.5f, 1},    {Ease::Linear, 0.1f, 0.1f},
        {Ease::Linear, 0.5f, 0.5f}, {Ease::Linear, 1, 1},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(easeShare(c.ease, c.p), c.share) << "p = " << c.p;
    EXPECT_EQ(easeShare(Ease::OutExpo, 1), 1.0f);  // exactly, not 1 − 2^−10
}

TEST_F(Tweens, ArrivesExactlyOnTheTargetOnceThenCompletes) {
    for (Ease ease : {Ease::OutExpo, Ease::Linear}) {
        enemy.transform().position = {0.3f, 2, 0};
        // These values have no exact binary form, so adding up start and distance could miss them
        // by a rounding error. The exact comparison below requires the object to end on the target
        // itself.
        const Vec3 target{0.1f, -0.7f, 0};
        completed = 0;
        Tween::moveTo(enemy, target, 0.5f, ease, 0, countCompletion());
        steps(29);
        EXPECT_NE(at(enemy), target);
        EXPECT_EQ(completed, 0);
        // The move takes 30 steps. Going to 31 leaves room for rounding in the summed step times.
        steps(2);
        EXPECT_EQ(at(enemy), target);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(Tween::isMoving(enemy));
        steps(5);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(Tweens, FollowsTheEaseOnTheWay) {
    // No ease is given, and the expected values are those of OutExpo: at p = 0.1 x is 1 + 10 × 0.5
    // = 6.
    Tween::moveTo(enemy, {11, 2, 0}, 1);
    steps(6);  // p = 0.1: half the way
    EXPECT_NEAR(at(enemy).x, 6, 1e-3f);
    steps(24);  // p = 0.5
    EXPECT_NEAR(at(enemy).x, 1 + 10 * 0.96875f, 1e-3f);

    Tween::moveTo(enemy, {at(enemy).x + 4, 2, 0}, 1, Ease::Linear);
    // Read after moveTo, which does not shift the object by itself. A quarter of the second then
    // covers a quarter of the 4 units.
    const float from = at(enemy).x;
    steps(15);
    EXPECT_NEAR(at(enemy).x, from + 1, 1e-3f);
}

TEST_F(Tweens, NewMoveReplacesTheRunningOneWithoutCompletingIt) {
    Tween::moveTo(enemy, {10, 2, 0}, 1, Ease::Linear, 0, countCompletion());
    steps(30);
    const float halfway = at(enemy).x;
    Tween::moveTo(enemy, {-5, 0, 0}, 0.5f, Ease::Linear);
    steps(1);
    EXPECT_LT(at(enemy).x, halfway);  // heading for the new target from where it was
    steps(40);
    EXPECT_EQ(at(enemy), (Vec3{-5, 0, 0}));
    // The replaced move had a callback, and it must stay silent even though the object came to
    // rest.
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, DelayWaitsThenStartsFromWhereTheObjectIsThen) {
    Tween::moveTo(enemy, {5, 2, 0}, 0.5f, Ease::Linear, 0.5f, countCompletion());
    steps(20);
    EXPECT_EQ(at(enemy), (Vec3{1, 2, 0}));
    enemy.transform().position.x = 3;  // moved by code during the delay
    steps(10 + 15);                    // delay over, then half the move
    // From x = 3, half the way to 5 is 4; a start remembered from the call would give 3. One step
    // covers about 0.07, so the tolerance allows for being a step off.
    EXPECT_NEAR(at(enemy).x, 4, 0.1f);
    steps(20);
    EXPECT_EQ(at(enemy), (Vec3{5, 2, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, KillStopsOneObjectAndKillAllTheWholeScene) {
    auto& hero = place("Hero", {0, 0, 0});
    auto& pet = place("Pet", {0, 0, 0});
    Tween::moveTo(enemy, {9, 9, 0}, 1, Ease::OutExpo, 0, countCompletion());
    Tween::moveTo(hero, {9, 9, 0}, 1, Ease::OutExpo, 0, countCompletion());
    Tween::moveTo(pet, {9, 9, 0}, 1, Ease::OutExpo, 0.5f, countCompletion());
    steps(10);
    Tween::kill(enemy);
    const Vec3 stopped = at(enemy);
    steps(10);
    EXPECT_EQ(at(enemy), stopped);
    EXPECT_FALSE(Tween::isMoving(enemy));
    EXPECT_TRUE(Tween::isMoving(hero));

    Tween::killAll(scene);  // the pet's delayed move goes too
    const Vec3 heroStopped = at(hero);
    // Two seconds outlast every move, including the pet's 0.5 s delay plus 1 s, so a surviving one
    // would show in the positions or the counter.
    steps(120);
    EXPECT_EQ(at(hero), heroStopped);
    EXPECT_EQ(at(pet), (Vec3{0, 0, 0}));
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, CountGameTime) {
    engine.time().setTimeScale(0);
    Tween::moveTo(enemy, {2, 2, 0}, 0.5f, Ease::Linear, 0.25f);
    // With time frozen not even the delay runs down.
    steps(100);
    EXPECT_EQ(at(enemy), (Vec3{1, 2, 0}));

    engine.time().setTimeScale(0.5f);  // 0.75 game seconds take 1.5 s
    // 1.5 s are 90 steps: after 88 the object is still short of the target, after 91 it has
    // arrived.
    steps(88);
    EXPECT_LT(at(enemy).x, 2);
    steps(3);
    EXPECT_EQ(at(enemy), (Vec3{2, 2, 0}));
}

TEST_F(Tweens, OnCompleteMayChainTheNextMove) {
    // The callback starts a move on the same object while the first is finishing, so ending the
    // old one must not remove the new one. Only the second move counts, and both fit in 12 of the
    // 20 steps.
    Tween::moveTo(enemy, {2, 2, 0}, 0.1f, Ease::Linear, 0, [&] {
        Tween::moveTo(enemy, {2, 5, 0}, 0.1f, Ease::Linear, 0, countCompletion());
    });
    steps(20);
    EXPECT_EQ(at(enemy), (Vec3{2, 5, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, DestroyingTheObjectEndsItsTween) {
    Tween::moveTo(enemy, {2, 2, 0}, 1, Ease::Linear, 0, countCompletion());
    steps(5);
    enemy.destroy();
    steps(100);  // the sanitizer build catches a write to the freed object
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, MovesTheWorldPositionOfAChild) {
    auto& parent = place("Parent", {10, 0, 0});
    enemy.setParent(&parent);  // local (1, 2): world (11, 2)
    // The target is a world position: with the parent at x = 10, the local position has to become
    // -10 to reach 0.
    Tween::moveTo(enemy, {0, 0, 0}, 0.1f);
    steps(10);
    EXPECT_EQ(enemy.transform().worldPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(at(enemy), (Vec3{-10, 0, 0}));
}

}  // namespace
}  // namespace engine

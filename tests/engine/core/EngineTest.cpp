/*
 * Checks how the engine turns elapsed time into fixed steps of 1/60 s, and what follows from each
 * step: game time and unscaled time advance, the fixed clock moves, scenes update and then the
 * end-of-frame hooks run. Services, which are looked up by their type, are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

struct EngineTest : EngineFixture, ::testing::Test {};

// Two halves of a step make one step on the second call. Of the 2 s only the capped number of
// steps is run and the rest is dropped, as the following call with 0 runs none. Negative time runs
// none either.
TEST_F(EngineTest, AdvanceRunsWholeStepsAndCapsCatchUp) {
    struct Case {
        double seconds;
        int steps;
    };
    // Fed one after the other: the remainder of each call carries over.
    for (auto [seconds, expected] :
         {Case{1.0 / 60, 1}, Case{0.5 / 60, 0}, Case{0.5 / 60, 1}, Case{3.0 / 60, 3},
          Case{2.0, Time::maxCatchUpSteps}, Case{0.0, 0}, Case{-1, 0}})
        EXPECT_EQ(engine.advance(seconds), expected) << seconds;
    EXPECT_EQ(engine.time().frameCount(), 5u + Time::maxCatchUpSteps);
}

TEST_F(EngineTest, TimeScaleScalesGameTimeOnly) {
    engine.time().setTimeScale(0.5f);
    steps(60);
    EXPECT_NEAR(engine.time().time(), 0.5, 1e-9);
    EXPECT_NEAR(engine.time().unscaledTime(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.5f / 60);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f / 60);
    engine.time().setTimeScale(-3);
    EXPECT_EQ(engine.time().timeScale(), 0);
}

TEST_F(EngineTest, FixedClockMovesWithStepsAndSet) {
    const DateTime start = engine.clock().now();
    steps(60 * 90);  // 90 s of steps, at any time scale
    engine.time().setTimeScale(0);
    steps(60 * 30);
    // 90 s and then 30 s at time scale 0 take 14:05:09 to 14:07:09. The clock must not fall short
    // by even one tick, or the seconds would read 8.
    EXPECT_EQ((DateTime::Civil{2026, 12, 20, 14, 7, 9}), engine.clock().now().civil());
    EXPECT_NEAR(engine.clock().now() - start, 120, 1e-4);

    engine.clock().set(DateTime::fromCivil(2027, 1, 1, 0, 0, 0));
    steps(60);
    EXPECT_EQ((DateTime::Civil{2027, 1, 1, 0, 0, 1}), engine.clock().now().civil());
    EXPECT_EQ(engine.clock().now().kind, DateTime::Kind::Local);
}

TEST_F(EngineTest, RealClockIsLocalAndCannotBeSet) {
    RealClock clock;
    const DateTime now = clock.now();
    EXPECT_EQ(now.kind, DateTime::Kind::Local);
    EXPECT_GE(now.civil().year, 2024);
    // Has to exist before set() is called, since it only collects lines logged while it is alive.
    ErrorCapture errors;
    clock.set(DateTime::minValue());
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(EngineTest, EndOfFrameHooksRunAfterScenesEveryStep) {
    std::vector<std::string> order;
    scene.createObject("O").addComponent<Recorder>(log, "o").onUpdateHook = [&](Recorder&) {
        order.push_back("update");
    };
    engine.onEndOfFrame([&] { order.push_back("hook"); });
    steps(2);
    EXPECT_THAT(order, ::testing::ElementsAre("update", "hook", "update", "hook"));
}

TEST_F(EngineTest, ServicesByType) {
    struct Audio {
        int volume = 3;
    };
    EXPECT_EQ(engine.service<Audio>(), nullptr);
    // The service is registered under the type the pointer holds, which is the type service() must
    // then be asked for.
    engine.provide(std::make_shared<Audio>());
    ASSERT_NE(engine.service<Audio>(), nullptr);
    EXPECT_EQ(engine.service<Audio>()->volume, 3);
}

}  // namespace
}  // namespace engine::test

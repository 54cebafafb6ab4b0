/*
 * Runs a FrameAnimator on a real engine with a fixed clock, stepping whole frames and checking
 * which named events fire and in what order. The animator holds states, which carry timed event
 * names, and separately the operations registered for those names; here the operations write to a
 * log that take() empties. Game time scale is used to squeeze much game time into one step or to
 * freeze it. Later tests cover switching states off, hiding the object, error logging and copying.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Steps are 1/60 s; times are placed on whole steps to keep the counts plain.
struct FrameAnimators : ::testing::Test {
    // Members initialise in the order they are declared, and each of the next three is built from
    // the one before it, so this order must stay.
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20, 14, 5, 9)), 7};
    Scene& scene = load(engine);
    GameObject& coin = scene.createObject("Coin");
    FrameAnimator& animator = coin.addComponent<FrameAnimator>();
    std::vector<std::string> log;

    FrameAnimators() {
        for (const char* name : {"start", "mid", "end", "disableObj"})
            animator.registerEvent(name, [this, name] { log.push_back(name); });
        // The events are listed out of time order (0.25, 0, 0.5), yet the tests expect start, mid,
        // end: firing follows the times, not the list.
        animator.addState(
            "coinAnimation",
            {.duration = 0.5f, .loop = true, .events = {{0.25f, "mid"}, {0, "start"}, {0.5f, "end"}}});
        animator.addState("flash", {.duration = 0.25f, .events = {{0.25f, "disableObj"}}});
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

  private:
    static Scene& load(Engine& e) {
        e.scenes().registerScene("Test", [](Scene&) {});
        return e.scenes().loadScene("Test");
    }
};

TEST_F(FrameAnimators, EventsFireInTimeOrderAndRepeatEveryLoop) {
    animator.play("coinAnimation");
    steps(1);
    EXPECT_THAT(take(), ElementsAre("start"));
    steps(14);
    EXPECT_THAT(take(), ElementsAre("mid"));
    // Step 30 lands on 0.5, the loop's end, and fires both the end event and the next round's
    // start in the same step.
    steps(15);
    EXPECT_THAT(take(), ElementsAre("end", "start"));
    steps(30);
    EXPECT_THAT(take(), ElementsAre("mid", "end", "start"));
    EXPECT_TRUE(animator.playing());
}

TEST_F(FrameAnimators, OneFrameSpanningSeveralLoopsFiresEveryRoundInOrder) {
    animator.play("coinAnimation");
    // Two full rounds take 1.0 of the 1.1 seconds. The 0.1 left over fires the third start and
    // stays as the state time.
    engine.time().setTimeScale(66);  // 1.1 game seconds in one step
    steps(1);
    EXPECT_THAT(take(), ElementsAre("start", "mid", "end", "start", "mid", "end", "start"));
    EXPECT_NEAR(animator.stateTime(), 0.1f, 1e-4f);
}

TEST_F(FrameAnimators, OneShotStateEndsAfterItsLastEvent) {
    animator.play("flash");
    // 40 steps are about 0.67 s, well past the state's 0.25 s. Its time stops at the duration and
    // its name stays current, although it no longer plays.
    steps(40);
    EXPECT_THAT(take(), ElementsAre("disableObj"));
    EXPECT_FALSE(animator.playing());
    EXPECT_EQ(animator.currentState(), "flash");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
}

TEST_F(FrameAnimators, PlayRestartsFromTheStartEvenTheSameState) {
    animator.play("coinAnimation");
    // 20 steps reach 0.33 s, past mid but short of end, so the second start can only come from the
    // restart.
    steps(20);
    animator.play("coinAnimation");
    steps(1);
    EXPECT_THAT(take(), ElementsAre("start", "mid", "start"));
}

TEST_F(FrameAnimators, OperationPlayingAnotherStateCutsTheOldOneShort) {
    // Registering a name again adds an operation instead of replacing the first, so the logging
    // one still runs.
    animator.registerEvent("mid", [this] { animator.play("flash"); });
    animator.play("coinAnimation");
    engine.time().setTimeScale(30);  // 0.5 s per step: start, mid and end all due at once
    steps(1);
    EXPECT_THAT(take(), ElementsAre("start", "mid"));  // both "mid" operations, no "end"
    EXPECT_EQ(animator.currentState(), "flash");
    steps(1);
    EXPECT_THAT(take(), ElementsAre("disableObj"));
}

TEST_F(FrameAnimators, SwitchedOffStateIsNotPlayedAndStopsWhenPlaying) {
    animator.play("coinAnimation");
    steps(1);
    animator.setStateEnabled("flash", false);
    animator.play("flash");
    EXPECT_EQ(animator.currentState(), "coinAnimation");
    // With the first step this makes 15, or 0.25 s. Mid arriving now shows that the refused play
    // left the running state's time alone.
    steps(14);
    EXPECT_THAT(take(), ElementsAre("start", "mid"));

    animator.setStateEnabled("coinAnimation", false);
    steps(60);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_FALSE(animator.playing());

    animator.setStateEnabled("flash", true);
    animator.play("flash");
    steps(20);
    EXPECT_THAT(take(), ElementsAre("disableObj"));
}

TEST_F(FrameAnimators, RunsOnGameTimeOnlyWhileSwitchedOn) {
    float posed = -1;
    animator.addState("spin", {.duration = 1, .loop = true, .pose = [&](float t) { posed = t; }});
    animator.play("spin");
    engine.time().setTimeScale(0);
    steps(5);
    // The value left its initial -1, so the pose function was called with time 0 even though no
    // game time passed.
    EXPECT_FLOAT_EQ(posed, 0);
    engine.time().setTimeScale(0.5f);
    // 12 steps at half speed are 12 / 60 × 0.5 = 0.1 game seconds.
    steps(12);
    EXPECT_NEAR(posed, 0.1f, 1e-5f);

    // Neither the 30 steps with the component off nor the 30 with the object hidden count. No
    // default state is set, so showing the object again resumes the old state.
    animator.setEnabled(false);
    steps(30);
    animator.setEnabled(true);
    coin.setActive(false);
    steps(30);
    coin.setActive(true);
    steps(12);
    EXPECT_NEAR(posed, 0.2f, 1e-5f);  // resumed where it stopped
}

TEST_F(FrameAnimators, ADefaultStatePlaysFromItsStartEachTimeTheObjectIsShown) {
    animator.defaultState = "flash";
    animator.registerEvent("disableObj", [this] { coin.setActive(false); });
    // The default state was set after the object was already active, so it takes a hide and a show
    // to start it.
    coin.setActive(false);
    coin.setActive(true);
    steps(15);  // the flash ends with its event, which hides the coin
    EXPECT_THAT(take(), ElementsAre("disableObj"));
    EXPECT_FALSE(coin.activeSelf());
    coin.setActive(true);
    // Showing the object selects the state and resets its time at once, before any step runs.
    EXPECT_EQ(animator.currentState(), "flash");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0);
    steps(15);
    EXPECT_THAT(take(), ElementsAre("disableObj"));
}

TEST_F(FrameAnimators, UnknownStatesAndUnhandledEventsAreLoggedAsErrors) {
    std::vector<std::string> errors;
    Log::setSink([&](std::string_view line, bool isError) {
        if (isError) errors.emplace_back(line);
    });
    animator.addState("orphan", {.duration = 0.1f, .events = {{0, "nobodyHandles"}}});
    animator.play("missing");
    animator.play("orphan");
    steps(1);
    // The sink refers to the local list, so it must be removed before the test ends. Doing it
    // ahead of the ASSERT keeps an early return from leaving it installed.
    Log::setSink(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("'missing'"));
    EXPECT_THAT(errors[1], ::testing::HasSubstr("'nobodyHandles'"));
}

TEST_F(FrameAnimators, CopiesKeepStatesButNotOperations) {
    auto& copy = scene.instantiate(coin);
    auto* animatorCopy = copy.getComponent<FrameAnimator>();
    ASSERT_NE(animatorCopy, nullptr);
    EXPECT_TRUE(animatorCopy->hasState("flash"));
    std::vector<std::string> copyLog;
    // The copy has no operation for this event until one is registered here. Had the original's
    // been copied along, the fixture's log would receive an entry too.
    animatorCopy->registerEvent("disableObj", [&] { copyLog.push_back("copy"); });
    animatorCopy->play("flash");
    steps(20);
    EXPECT_THAT(copyLog, ElementsAre("copy"));
    EXPECT_THAT(take(), IsEmpty());
}

}  // namespace
}  // namespace engine

/*
 * Checks how coroutines and delayed calls owned by a component run in an engine stepped by hand at
 * 60 frames per second. Each test starts work on a component, advances frames with steps(), and
 * compares the shared log, whose entries carry the frame number, or call counts with what is
 * expected. Starting a routine runs its body at once up to the first suspension, so marks made
 * before any step read @0. take() empties the log as it returns it, so a check covers only what
 * came after the previous one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A component whose routines write "<name>@<frame>" into a log.
class Runner : public Component {
  public:
    explicit Runner(std::vector<std::string>& log) : log_(log) {}

    void mark(const std::string& what) {
        log_.push_back(what + "@" + std::to_string(engine().time().frameCount()));
    }
    // Takes the name by value: it lives in the coroutine's own frame, where a reference to a
    // temporary would dangle after the first suspension. A wait follows the last mark too, so with
    // times = 2 the marks fall in frames 0 and 1 but the routine finishes in frame 2.
    Routine everyFrame(std::string name, int times) {
        for (int i = 0; i < times; ++i) {
            mark(name);
            co_await nextFrame();
        }
    }
    Routine afterGameSeconds(double s) {
        co_await waitSeconds(s);
        mark("game");
    }
    Routine afterUnscaledSeconds(double s) {
        co_await waitUnscaledSeconds(s);
        mark("unscaled");
    }
    Routine inner() {
        mark("inner-begin");
        co_await nextFrame();
        mark("inner-end");
    }
    Routine outer() {
        mark("outer-begin");
        co_await inner();
        mark("outer-end");
        co_await waitUntil([] { return true; });  // already true: no suspension
        mark("outer-after-until");
    }
    // Holds only a reference, so the caller's bool must outlive the routine.
    Routine untilFlag(const bool& flag) {
        co_await waitUntil([&flag] { return flag; });
        mark("flag");
    }
    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    Routine failingInner() {
        co_await failing();
        mark("unreachable");
    }

  private:
    std::vector<std::string>& log_;
};

// Base classes are built before members, so scene and log exist when the object and its runner are
// created from them.
struct Routines : EngineFixture, ::testing::Test {
    GameObject& object = scene.createObject("O");
    Runner& runner = object.addComponent<Runner>(log);
};

TEST_F(Routines, RunToFirstSuspensionThenResumeInStartOrderOncePerFrame) {
    runner.startRoutine(runner.everyFrame("a", 3));
    runner.startRoutine(runner.everyFrame("b", 2));
    EXPECT_THAT(take(), ElementsAre("a@0", "b@0"));
    steps(3);
    EXPECT_THAT(take(), ElementsAre("a@1", "b@1", "a@2"));
}

TEST_F(Routines, StopOneRoutineByIdAndAskWhetherItRuns) {
    const int a = runner.startRoutine(runner.everyFrame("a", 3));
    const int b = runner.startRoutine(runner.everyFrame("b", 2));
    EXPECT_NE(a, b);
    steps(1);
    runner.stopRoutine(a);
    EXPECT_FALSE(runner.isRoutineRunning(a));
    EXPECT_TRUE(runner.isRoutineRunning(b));
    steps(3);
    EXPECT_FALSE(runner.isRoutineRunning(b));  // finished
    EXPECT_THAT(take(), ElementsAre("a@0", "b@0", "a@1", "b@1"));
}

TEST_F(Routines, GameWaitsFollowTheTimeScaleUnscaledWaitsDoNot) {
    engine.time().setTimeScale(0);
    runner.startRoutine(runner.afterGameSeconds(0.5));
    runner.startRoutine(runner.afterUnscaledSeconds(0.5));
    // Unscaled time reaches 0.5 s at frame 30, while the game wait still has its full 0.5 s to go
    // after 120 frames.
    steps(120);
    EXPECT_THAT(take(), ElementsAre("unscaled@30"));  // game time has not moved

    engine.time().setTimeScale(0.5f);
    // Each frame now adds 1/120 s of game time: 59 frames fall just short of 0.5 s.
    steps(59);
    EXPECT_THAT(take(), IsEmpty());
    steps(1);
    EXPECT_THAT(take(), ElementsAre("game@180"));  // 60 frames at half speed = 0.5 s
}

TEST_F(Routines, ZeroWaitResumesNextFrameEvenWhenTimeIsStopped) {
    engine.time().setTimeScale(0);
    // Even a wait of zero suspends, so the start itself logs nothing.
    runner.startRoutine(runner.afterGameSeconds(0));
    EXPECT_THAT(take(), IsEmpty());
    steps(1);
    EXPECT_THAT(take(), ElementsAre("game@1"));
}

TEST_F(Routines, NestedRoutineResumesCallerInTheFrameItFinishes) {
    runner.startRoutine(runner.outer());
    steps(2);
    EXPECT_THAT(take(), ElementsAre("outer-begin@0", "inner-begin@0", "inner-end@1", "outer-end@1",
                                    "outer-after-until@1"));
}

TEST_F(Routines, WaitUntilIsCheckedEveryFrame) {
    bool flag = false;
    runner.startRoutine(runner.untilFlag(flag));
    steps(3);
    // Nothing is told of the change; the condition is next polled in frame 4.
    flag = true;
    steps(2);
    EXPECT_THAT(take(), ElementsAre("flag@4"));
}

TEST_F(Routines, DeactivationStopsRoutinesDisablingDoesNot) {
    runner.startRoutine(runner.everyFrame("a", 10));
    runner.setEnabled(false);
    steps(1);
    object.setActive(false);
    steps(2);
    object.setActive(true);
    steps(2);
    EXPECT_THAT(take(), ElementsAre("a@0", "a@1"));

    auto& child = object.createChild("Child");
    auto& childRunner = child.addComponent<Runner>(log);
    // Five steps have passed, so the first mark reads @5; the routine is stopped before a step can
    // add c@6.
    childRunner.startRoutine(childRunner.everyFrame("c", 10));
    object.setActive(false);  // a parent going inactive stops the child's routines too
    object.setActive(true);
    steps(2);
    EXPECT_THAT(take(), ElementsAre("c@5"));
}

TEST_F(Routines, StoppingWhileInsideANestedRoutineFreesBoth) {
    const int id = runner.startRoutine(runner.outer());  // now waiting inside inner()
    object.setActive(false);
    EXPECT_FALSE(runner.isRoutineRunning(id));
    object.setActive(true);
    steps(2);
    EXPECT_THAT(take(), ElementsAre("outer-begin@0", "inner-begin@0"));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    ErrorCapture errors;
    object.setActive(false);
    // A refused start does not run even the part before the first wait, so there is no a@0.
    runner.startRoutine(runner.everyFrame("a", 2));
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("inactive object 'O'")));
}

TEST_F(Routines, DestroyingTheOwnerFromInsideItsRoutineIsSafe) {
    struct SelfDestroyer : Component {
        Routine run() {
            co_await nextFrame();
            gameObject().destroy();
            gameObject().setActive(false);  // stops this very routine while it runs
            // The body still runs on to this wait; it is only from here that it is never resumed.
            co_await nextFrame();
            ADD_FAILURE() << "resumed after its object was destroyed";
        }
    };
    auto& other = scene.createObject("Other").addComponent<SelfDestroyer>();
    other.startRoutine(other.run());
    runner.startRoutine(runner.everyFrame("a", 3));
    steps(3);
    EXPECT_EQ(scene.find("Other"), nullptr);
    EXPECT_THAT(take(), ElementsAre("a@0", "a@1", "a@2"));
}

TEST_F(Routines, ErrorsAreLoggedAndTheRoutineDropped) {
    ErrorCapture errors;
    // The throw in frame 1 passes out through the awaiting routine, skipping its mark, and gives a
    // single error line.
    runner.startRoutine(runner.failingInner());
    runner.startRoutine(runner.everyFrame("a", 3));
    steps(3);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("boom")));
    EXPECT_THAT(take(), ElementsAre("a@0", "a@1", "a@2"));
}

TEST_F(Routines, InvokeFirstAfterDelayThenEveryRepeat) {
    std::vector<uint64_t> frames, once;
    // The delay of 1 s ends in frame 60 and each repeat adds 0.5 * 60 = 30 frames. Left without a
    // repeat, the second call runs once, in frame 15.
    runner.invoke([&] { frames.push_back(engine.time().frameCount()); }, 1.0f, 0.5f);
    runner.invoke([&] { once.push_back(engine.time().frameCount()); }, 0.25f);
    steps(150);
    EXPECT_THAT(frames, ElementsAre(60, 90, 120, 150));
    EXPECT_THAT(once, ElementsAre(15));
}

TEST_F(Routines, InvokeStopsOnCancelAndOnDeactivationAndFreezesAtScaleZero) {
    int a = 0, b = 0;
    // Delay and repeat of one frame's length give one call per frame in which game time moves.
    const int idA = runner.invoke([&] { ++a; }, 1.0f / 60, 1.0f / 60);
    runner.invoke([&] { ++b; }, 1.0f / 60, 1.0f / 60);
    steps(3);
    runner.cancelInvoke(idA);
    engine.time().setTimeScale(0);
    steps(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    engine.time().setTimeScale(1);
    steps(1);
    EXPECT_EQ(b, 4);
    object.setActive(false);
    object.setActive(true);
    steps(3);
    EXPECT_EQ(b, 4);
}

// The first routine or invoke a component ever starts goes with its object
// too, on deactivation as on destruction (of the object or of a parent).
TEST_F(Routines, AComponentsOnlyRoutineAndInvokeStopWithItsObject) {
    for (const bool destroy : {false, true}) {
        auto& parent = scene.createObject("P");
        auto& child = parent.createChild("C");
        auto& only = child.addComponent<Runner>(log);
        int calls = 0;
        only.invoke([&] { ++calls; }, 1.0f / 60, 1.0f / 60);
        only.startRoutine(only.everyFrame("only", 100));
        steps(2);
        // Drops the marks made so far, so that the check below sees only what is logged after the
        // parent goes.
        take();
        if (destroy)
            parent.destroy();
        else
            parent.setActive(false);
        steps(3);
        EXPECT_EQ(calls, 2) << (destroy ? "destroyed" : "deactivated");
        EXPECT_THAT(take(), IsEmpty()) << (destroy ? "destroyed" : "deactivated");
    }
}

}  // namespace
}  // namespace engine::test

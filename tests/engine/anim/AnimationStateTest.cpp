/*
 * Plays the clips of a small test rig and checks what playback reports and which pose results. The
 * fixture writes a state's events and its completions into one list, so their order relative to
 * each other can be tested. Tests start a clip, step time forward, then take the list, which
 * empties it for the next expectation. The last test leaves playback out and evaluates poses
 * directly at chosen clip times.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"
#include "tests/engine/anim/RigFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Playback : ::testing::Test {
    AnimationState state{testRig()};
    std::vector<std::string> heard;
    // The callbacks capture this fixture. Both connections are declared after the state and the
    // list, so they are destroyed before either.
    Connection events = state.events.add([this](const std::string& e) { heard.push_back(e); });
    Connection completions =
        state.completed.add([this](const std::string& c) { heard.push_back("complete " + c); });

    std::vector<std::string> take() { return std::exchange(heard, {}); }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) state.update(dt);
    }
};

TEST_F(Playback, EventsArriveInOrderAndThoseAtTheLoopSeamOncePerLoop) {
    ASSERT_TRUE(state.play("swing"));
    EXPECT_TRUE(state.looping());
    // 0.25 is exact in binary, so four steps add up to 1 without rounding. The end event is heard
    // now, the next loop's start only with the following step.
    frames(4, 0.25f);  // lands exactly on the end
    EXPECT_THAT(take(), ElementsAre("start", "mid", "end"));
    frames(4, 0.25f);
    EXPECT_THAT(take(), ElementsAre("start", "mid", "end"));
    // From the seam, 2.5 seconds cover two whole loops and half of a third, which has passed its
    // start but not yet its mid event.
    state.update(2.5f);  // one step across two seams
    EXPECT_THAT(take(), ElementsAre("start", "mid", "end", "start", "mid", "end", "start"));
    EXPECT_FLOAT_EQ(state.time(), 0.5f);
}

TEST_F(Playback, SingleShotClipCompletesOnceAndHoldsItsLastPose) {
    state.play("once");
    frames(3, 0.2f);
    EXPECT_THAT(take(), ElementsAre("box_enable", "done", "complete once"));
    EXPECT_TRUE(state.complete());
    // Steps after the end repeat neither the events nor the completion, and the time stays where
    // the last pose is.
    frames(5, 0.2f);
    EXPECT_THAT(take(), IsEmpty());
    SkeletonPose pose;
    pose.evaluate(*state.rig(), state.clip(), state.time());
    EXPECT_FLOAT_EQ(pose.rotation(1), 40);
    EXPECT_FALSE(pose.visible(1));
}

TEST_F(Playback, LoopFlagOfPlayOverridesTheClipsOwn) {
    state.play("swing", false);
    state.update(1.5f);
    EXPECT_THAT(take(), ElementsAre("start", "mid", "end", "complete swing"));
    state.play("once", true);
    state.update(0.8f);
    EXPECT_THAT(take(), ElementsAre("box_enable", "done", "box_enable"));
}

TEST_F(Playback, PlayRestartsTheClipFromItsStart) {
    state.play("once");
    state.update(0.4f);
    // Empties the list, so the box_enable expected below can come only from the restarted clip.
    take();
    state.play("once");
    EXPECT_FLOAT_EQ(state.time(), 0);
    state.update(0.3f);
    EXPECT_THAT(take(), ElementsAre("box_enable"));
}

TEST_F(Playback, AListenerSwitchingClipsDropsTheRestOfTheStep) {
    // Calls play from inside update, while the old clip's step is still being reported. The rest
    // of that step must not reach the new clip, whose time is therefore still 0 afterwards.
    const Connection switching = state.events.add([this](const std::string& e) {
        if (e == "done") state.play("swing", true);
    });
    state.play("once");
    state.update(0.6f);
    EXPECT_THAT(take(), ElementsAre("box_enable", "done"));  // no completion of the replaced clip
    EXPECT_EQ(state.clip()->name, "swing");
    EXPECT_FLOAT_EQ(state.time(), 0);
    state.update(0.1f);
    EXPECT_THAT(take(), ElementsAre("start"));
}

TEST_F(Playback, UnknownClipKeepsTheRunningOne) {
    state.play("swing");
    EXPECT_FALSE(state.play("fly"));
    EXPECT_EQ(state.clip()->name, "swing");
}

// Even the start event at time 0 waits for a step that moves time forward.
TEST_F(Playback, ZeroOrNegativeStepsChangeNothing) {
    state.play("swing");
    state.update(0);
    state.update(-1);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_FLOAT_EQ(state.time(), 0);
}

TEST(SkeletonPose, InterpolatesKeysByTheirCurveOnTopOfTheSetupPose) {
    const auto rig = testRig();
    SkeletonPose pose;
    struct Case {
        const char* clip;
        float time, rotation;
    };
    // Swing turns evenly, 22.5 degrees at a quarter and 45 at half. The stepped clip holds 50 at
    // 0.75 and takes 80 only at its key at 1.
    for (const Case& c : {Case{"swing", 0.5f, 45}, Case{"swing", 0.25f, 22.5f}, Case{"ease", 0.25f, 15.625f},
                          Case{"steps", 0.75f, 50}, Case{"steps", 1, 80}}) {
        pose.evaluate(*rig, rig->findClip(c.clip), c.time);
        EXPECT_NEAR(pose.rotation(1), c.rotation, 1e-3) << c.clip << " at " << c.time;
    }
    pose.evaluate(*rig, rig->findClip("swing"), 0.25f);
    EXPECT_NEAR(pose.translation(1).x, 5, 1e-4);
    EXPECT_NEAR(pose.translation(1).y, 10 - 2, 1e-4);  // setup at (0, 10) plus half of (0, -4)
    pose.evaluate(*rig, rig->findClip("once"), 0.25f);
    EXPECT_NEAR(pose.scale(1).x, 1.5f, 1e-4);
    // The child follows its parent: the arm's tip at 90 degrees points straight up.
    pose.evaluate(*rig, rig->findClip("swing"), 1);
    // The point is given in the arm's own space: 30 along it turns to 30 upwards, and the arm's
    // origin at height 10 makes 40.
    const Vec2 tip = pose.bones()[1].apply({30, 0});
    EXPECT_NEAR(tip.x, 0, 1e-3);
    EXPECT_NEAR(tip.y, 40, 1e-3);
}

}  // namespace
}  // namespace engine::test

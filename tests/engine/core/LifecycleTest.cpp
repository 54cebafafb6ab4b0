/*
 * Pins down when component callbacks run and in what order. Recorder components write their
 * callbacks to a shared log, and take() returns what has gathered there and empties it. Outside a
 * step, creating, switching and destroying take effect at once. During the update walk, destroying
 * and reparenting wait until the walk is over, and new components get their first update in the
 * next frame. Expected lists are exact in nearly all cases, so an extra callback fails a test just
 * as a missing one does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Lifecycle : EngineFixture, ::testing::Test {};

TEST_F(Lifecycle, CallbacksRunInDocumentedOrderParentsFirst) {
    auto& parent = scene.createObject("P");
    parent.addComponent<Recorder>(log, "a");
    parent.addComponent<Recorder>(log, "b");
    parent.createChild("C").addComponent<Recorder>(log, "c");
    // No step has run yet: create and enable happen inside addComponent, one component at a time.
    EXPECT_THAT(take(), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable"));

    steps(2);
    // All starts come before the first update, and the second frame has updates only.
    EXPECT_THAT(take(), ElementsAre("a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                                    "a.update", "b.update", "c.update"));

    parent.destroy();
    // Every component below the object is disabled before the first one is destroyed, so no
    // onDestroy runs while a sibling is still enabled.
    EXPECT_THAT(take(),
                ElementsAre("a.disable", "b.disable", "c.disable", "a.destroy", "b.destroy", "c.destroy"));
    EXPECT_THAT(scene.roots(), IsEmpty());
}

TEST_F(Lifecycle, InactiveObjectsAreCreatedButNotEnabledUntilActivated) {
    auto& parent = scene.createObject("P");
    parent.setActive(false);
    auto& child = parent.createChild("C");
    child.addComponent<Recorder>(log, "c");
    steps(1);
    EXPECT_THAT(take(), ElementsAre("c.create"));
    // The child's own flag stays on; only the hidden parent keeps it from being active.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    steps(1);
    parent.setActive(false);
    EXPECT_THAT(take(), ElementsAre("c.enable", "c.start", "c.update", "c.disable"));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesAndStartsWhenFirstEnabled) {
    auto& object = scene.createObject("O");
    auto& r = object.addComponent<Recorder>(log, "r");
    // The component was enabled when added, hence the enable and disable in the log. It is off
    // before the first step, so its start waits for the first step after it is enabled again.
    r.setEnabled(false);
    steps(2);
    r.setEnabled(true);
    steps(1);
    r.setEnabled(true);  // no change, no callback
    EXPECT_THAT(take(), ElementsAre("r.create", "r.enable", "r.disable", "r.enable", "r.start", "r.update"));
    object.destroy();
    EXPECT_THAT(take(), ElementsAre("r.disable", "r.destroy"));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAfterTheWalk) {
    auto& a = scene.createObject("A");
    auto& b = scene.createObject("B");
    a.addComponent<Recorder>(log, "a").onUpdateHook = [&](Recorder&) {
        if (!b.destroyed()) {
            b.destroy();
            a.destroy();
        }
    };
    b.addComponent<Recorder>(log, "b");
    // Empties the log of the create and enable entries, so the list below starts with the step.
    take();
    steps(1);
    // b is skipped once marked; both go with callbacks after the walk.
    EXPECT_THAT(take(), ElementsAre("a.start", "b.start", "a.update", "b.disable", "b.destroy", "a.disable",
                                    "a.destroy"));
    EXPECT_THAT(scene.roots(), IsEmpty());
    steps(1);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Lifecycle, ObjectCreatedDuringWalkStartsNextFrame) {
    auto& spawner = scene.createObject("S");
    int spawned = 0;
    spawner.addComponent<Recorder>(log, "s").onUpdateHook = [&](Recorder&) {
        // Spawns on the first update only; otherwise the second step would add another object to
        // the log.
        if (spawned++ == 0) scene.createObject("N").addComponent<Recorder>(log, "n");
    };
    take();
    steps(1);
    EXPECT_THAT(take(), ElementsAre("s.start", "s.update", "n.create", "n.enable"));
    steps(1);
    // n starts ahead of s's update, since a frame runs its starts before its updates.
    EXPECT_THAT(take(), ElementsAre("n.start", "s.update", "n.update"));
}

TEST_F(Lifecycle, ReparentDuringWalkIsQueuedAndActivityFollowsNewParent) {
    auto& hidden = scene.createObject("Hidden");
    hidden.setActive(false);
    auto& mover = scene.createObject("Mover");
    mover.addComponent<Recorder>(log, "m").onUpdateHook = [&](Recorder& r) {
        r.gameObject().setParent(&hidden);
        EXPECT_EQ(r.gameObject().parent(), nullptr);  // not yet: the walk is running
    };
    steps(1);
    // The queued move is applied by the end of the step. The new parent is inactive, which is why
    // m.disable follows the update.
    EXPECT_EQ(mover.parent(), &hidden);
    EXPECT_EQ(scene.find("Hidden/Mover"), &mover);
    EXPECT_THAT(take(), ElementsAre("m.create", "m.enable", "m.start", "m.update", "m.disable"));

    ErrorCapture errors;
    // An object cannot be its own parent. The call logs an error, caught by ErrorCapture, and
    // leaves the old parent in place.
    mover.setParent(&mover);  // refused
    EXPECT_EQ(mover.parent(), &hidden);
    EXPECT_THAT(errors.lines, ElementsAre(::testing::HasSubstr("below itself")));
}

// Runs `add` from its onDestroy.
struct LateAdder : Component {
    std::function<void(GameObject& self)> add;
    explicit LateAdder(std::function<void(GameObject&)> a) : add(std::move(a)) {}
    void onDestroy() override { add(gameObject()); }
};

// A frame destroys `earlier`, then `doomed`, whose onDestroy adds something
// to an object already destroyed: what it adds is destroyed with it.
TEST_F(Lifecycle, WhatOnDestroyAddsToADestroyedObjectIsDestroyedToo) {
    Scene templates(engine, "Templates", /*dormant=*/true);
    templates.createObject("Late").addComponent<Recorder>(log, "late");
    struct Case {
        const char* what;
        std::function<void(GameObject& self, GameObject& earlier)> add;
    };
    const Case cases[] = {
        {"a copy below itself",
         [&](GameObject& self, GameObject&) { scene.instantiate(*templates.roots()[0], &self); }},
        {"a component on an object destroyed before it",
         [&](GameObject&, GameObject& earlier) { earlier.addComponent<Recorder>(log, "late"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& earlier = scene.createObject("Earlier");
        auto& doomed = scene.createObject("Doomed");
        doomed.addComponent<LateAdder>([&](GameObject& self) { c.add(self, earlier); });
        auto& driver = scene.createObject("Driver").addComponent<Recorder>(log, "driver");
        driver.onUpdateHook = [&](Recorder& r) {
            // The order matters: earlier goes through its destruction first, so doomed's onDestroy
            // finds it already destroyed.
            earlier.destroy();
            doomed.destroy();
            // The driver removes itself too, so its hook, which refers to this round's objects,
            // does not run in the next case.
            r.gameObject().destroy();
        };
        steps(1);
        // The driver logs its own callbacks as well, so only the two entries that matter are
        // required.
        EXPECT_THAT(take(), ::testing::IsSupersetOf({"late.create", "late.destroy"}));
    }
}

TEST_F(Lifecycle, SceneUnloadDestroysEverythingOnce) {
    scene.createObject("A").addComponent<Recorder>(log, "a");
    take();
    // Loading the scene again unloads the old one at once, without a step, and its component is
    // disabled and destroyed exactly once.
    engine.scenes().loadScene("Test");
    EXPECT_THAT(take(), ElementsAre("a.disable", "a.destroy"));
}

}  // namespace
}  // namespace engine::test

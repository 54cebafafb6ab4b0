// The update walk skips what has no per-frame work and reaches everything
// that has, wherever it moves in the tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

struct Ticker : Cloneable<Ticker> {
    int ticks = 0;
    void onUpdate(float) override { ++ticks; }
};
struct Still : Cloneable<Still> {};
// Ticks `left` times after each wake, then stops asking for updates.
struct Burst : Cloneable<Burst> {
    int ticks = 0, left = 0;
    void wake(int n) {
        left = n;
        setUpdating(true);
    }
    void onUpdate(float) override {
        ++ticks;
        if (--left <= 0) setUpdating(false);
    }
};

struct UpdateWalkTest : EngineFixture, ::testing::Test {};

TEST_F(UpdateWalkTest, EveryComponentWithPerFrameWorkIsUpdatedWhereverItMoves) {
    auto& quiet = scene.createObject("Quiet");
    quiet.addComponent<Still>();
    auto& deep = quiet.createChild("A").createChild("B");
    deep.addComponent<Still>();
    auto& ticker = deep.createChild("C").addComponent<Ticker>();
    auto& other = scene.createObject("Other");
    other.addComponent<Still>();
    steps(3);
    EXPECT_EQ(ticker.ticks, 3);

    ticker.gameObject().setParent(&other);  // out of the quiet tree, into another
    steps(2);
    EXPECT_EQ(ticker.ticks, 5);
    ticker.gameObject().setParent(nullptr);
    steps(1);
    EXPECT_EQ(ticker.ticks, 6);

    // A copy of a tree keeps its ticking parts; a destroyed one stops.
    auto& template_ = scene.createObject("Template");
    template_.createChild("Part").addComponent<Ticker>();
    auto& copy = scene.instantiate(template_, &quiet);
    steps(3);
    EXPECT_EQ(copy.find("Part")->getComponent<Ticker>()->ticks, 3);
    ticker.gameObject().destroy();
    copy.find("Part")->addComponent<Ticker>();
    steps(2);
    EXPECT_EQ(copy.find("Part")->getComponent<Ticker>()->ticks, 5);
}

TEST_F(UpdateWalkTest, AComponentPausesAndResumesItsOwnUpdates) {
    auto& burst = scene.createObject("Burst").addComponent<Burst>();
    burst.wake(2);
    steps(5);
    EXPECT_EQ(burst.ticks, 2);
    burst.wake(3);
    burst.gameObject().setActive(false);  // paused and inactive: both must hold for updates
    steps(2);
    burst.gameObject().setActive(true);
    steps(5);
    EXPECT_EQ(burst.ticks, 5);
}

// Within a frame: updates go parents first, in sibling order; a component
// switched off or destroyed by an earlier update is skipped at once, one
// switched on waits for the next frame.
TEST_F(UpdateWalkTest, ChangesMadeByAnUpdateTakeEffectSafelyWithinTheFrame) {
    auto& first = scene.createObject("First").addComponent<Recorder>(log, "first");
    auto& parent = scene.createObject("Parent");
    parent.addComponent<Recorder>(log, "parent");
    auto& child = parent.createChild("Child").addComponent<Recorder>(log, "child");
    auto& doomed = scene.createObject("Doomed").addComponent<Recorder>(log, "doomed");
    auto& sleeper = scene.createObject("Sleeper").addComponent<Recorder>(log, "sleeper");
    steps(1);
    sleeper.setEnabled(false);
    take();

    first.onUpdateHook = [&](Recorder&) {
        child.gameObject().setActive(false);
        doomed.gameObject().destroy();
        sleeper.setEnabled(true);
        first.onUpdateHook = nullptr;
    };
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"first.update", "child.disable", "sleeper.enable",
                                                "parent.update", "doomed.disable", "doomed.destroy"}));
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"first.update", "parent.update", "sleeper.update"}));
}

}  // namespace
}  // namespace engine::test

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A component that notes, as it is switched on, the label its builder
/// gave it after adding it.
class Wired : public Component {
  public:
    explicit Wired(std::vector<std::string>& log) : log_(&log) {}
    std::string label;

  protected:
    void onEnable() override { log_->push_back("enable " + label); }

  private:
    std::vector<std::string>* log_;
};

struct BuildOnFirstUse : EngineFixture, ::testing::Test {
    int builds = 0;

    /// A hidden object "Screen" whose content is left to its first use: a
    /// Wired component on it and on its child "Panel/Button", each wired
    /// after it is added.
    GameObject& lazyScreen() {
        auto& screen = scene.createObject("Screen");
        screen.setActive(false);
        screen.buildOnFirstUse([this](GameObject& root) {
            ++builds;
            root.addComponent<Wired>(log).label = "screen";
            root.createChild("Panel").createChild("Button").addComponent<Wired>(log).label = "button";
        });
        return screen;
    }
};

TEST_F(BuildOnFirstUse, ContentIsMadeOnceAtTheFirstActivationAndWiredBeforeItIsSwitchedOn) {
    auto& screen = lazyScreen();
    steps(2);
    EXPECT_EQ(builds, 0);
    EXPECT_THAT(screen.children(), IsEmpty());

    screen.setActive(true);
    EXPECT_EQ(builds, 1);
    // Switched on in tree order, with the labels set after they were added.
    EXPECT_THAT(take(), ElementsAre("enable screen", "enable button"));

    screen.setActive(false);
    screen.setActive(true);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(screen.children().size(), 1u);
}

TEST_F(BuildOnFirstUse, LookingBelowTheObjectMakesItsContentWithoutSwitchingItOn) {
    auto& screen = lazyScreen();
    EXPECT_EQ(scene.find("Screen"), &screen);  // the object itself: nothing made
    EXPECT_EQ(builds, 0);

    auto* button = scene.find("Screen/Panel/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_THAT(take(), IsEmpty());  // made hidden: nothing switched on yet
    EXPECT_EQ(screen.find("Panel/Button"), button);
    EXPECT_EQ(builds, 1);
}

TEST_F(BuildOnFirstUse, AnObjectDestroyedInAWalkIsNotMadeBeforeItGoes) {
    auto& screen = lazyScreen();
    auto& opener = scene.createObject("Opener").addComponent<Recorder>(log, "opener");
    opener.onUpdateHook = [&screen](Recorder&) {
        screen.destroy();  // removed once the walk ends
        screen.setActive(true);
    };
    steps(1);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(scene.find("Screen"), nullptr);
}

}  // namespace
}  // namespace engine::test

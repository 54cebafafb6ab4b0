/*
 * Registers two scenes by name, loads them from outside and inside a frame, and checks which
 * objects survive and in which order callbacks run. The scenes are filled with Recorder
 * components, which write "label.callback" into the shared log. Tests call take() after the setup
 * to discard its callbacks, so the expected lists start at the step or load being tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

struct Marker : Component {
    std::string id;
    explicit Marker(std::string i) : id(std::move(i)) {}
};

// Registering only stores the builder functions; a builder runs when its scene is loaded, which is
// when the create and enable callbacks reach the log. The builders capture the fixture, so they
// write to its log.
struct Scenes : EngineFixture, ::testing::Test {
    SceneManager& scenes = engine.scenes();
    Scenes() {
        scenes.registerScene("Menu", [this](Scene& s) {
            s.createObject("Title").addComponent<Recorder>(log, "title");
            s.createObject("Keeper").addComponent<Marker>("menu-keeper");
        });
        scenes.registerScene(
            "Play", [this](Scene& s) { s.createObject("Hero").addComponent<Recorder>(log, "hero"); });
    }
};

TEST_F(Scenes, LoadDestroysOldObjectsButKeepsDontDestroyOnLoadOnes) {
    Scene& menu = scenes.loadScene("Menu");
    auto& keeper = *menu.find("Keeper");
    auto& kept = keeper.createChild("Child").addComponent<Recorder>(log, "kept");
    // The lambda captures nothing and takes the component as a parameter, because the closure is a
    // temporary that is gone after this statement. Parameters are kept in the coroutine frame,
    // while captures would dangle at the first resume.
    kept.startRoutine([](Recorder& r) -> Routine {
        for (;;) {
            co_await WaitSeconds{0};
            r.gameObject().setName("ticked");
        }
    }(kept));
    kept.gameObject().dontDestroyOnLoad();  // marks its root
    steps(1);
    take();

    Scene& play = scenes.loadScene("Play");
    EXPECT_EQ(scenes.activeScene(), &play);
    EXPECT_THAT(take(), ElementsAre("title.disable", "title.destroy", "hero.create", "hero.enable"));
    // Marking the child moved its whole root: the keeper changes scene and keeps its child,
    // already renamed to "ticked" by the routine in the earlier step.
    EXPECT_EQ(&keeper.scene(), &scenes.persistentScene());
    EXPECT_EQ(scenes.persistentScene().find("Keeper/ticked"), &kept.gameObject());

    // The old name is put back so that only another run of the routine, after the move, can turn
    // it into "ticked" again.
    kept.gameObject().setName("Child");
    steps(1);  // persistent scene first, and its routine came along
    EXPECT_THAT(take(), ElementsAre("kept.update", "hero.start", "hero.update"));
    EXPECT_EQ(kept.gameObject().name(), "ticked");
    EXPECT_EQ(scenes.findComponent<Marker>()->id, "menu-keeper");
}

TEST_F(Scenes, AKeptObjectNotYetStartedStartsInThePersistentScene) {
    Scene& menu = scenes.loadScene("Menu");
    menu.find("Keeper")
        ->createChild("Late")
        .addComponent<Recorder>(log, "late")
        .gameObject()
        .dontDestroyOnLoad();
    scenes.loadScene("Play");  // before any frame: "late" has not started yet
    take();
    steps(1);
    EXPECT_THAT(take(), ElementsAre("late.start", "late.update", "hero.start", "hero.update"));
}

TEST_F(Scenes, LoadFromInsideAnUpdateUnloadsTheOldSceneAfterItsWalk) {
    scenes.loadScene("Menu").find("Title")->getComponent<Recorder>()->onUpdateHook = [&](Recorder&) {
        scenes.loadScene("Play");
    };
    take();
    steps(1);
    // Called inside an update, the load builds the new scene at once but leaves the old one until
    // its walk is over, so hero.create comes before title.disable. A load between frames gives the
    // opposite order.
    EXPECT_THAT(take(), ElementsAre("title.start", "title.update", "hero.create", "hero.enable",
                                    "title.disable", "title.destroy"));
    EXPECT_EQ(scenes.activeScene()->name(), "Play");
}

TEST_F(Scenes, ChangesToAnotherSceneDuringTheFrameWaitForItsEnd) {
    Scene& menu = scenes.loadScene("Menu");
    GameObject* title = menu.find("Title");
    auto& boss = scenes.persistentScene().createObject("Boss").addComponent<Recorder>(log, "boss");
    boss.onUpdateHook = [&](Recorder&) {
        title->destroy();
        EXPECT_EQ(title->name(), "Title");  // still there until the frame's updates end
    };
    take();
    steps(1);
    // The persistent scene is updated first, so the title is marked for destruction before its own
    // first frame. It therefore never logs a start or an update, only the disable and destroy at
    // the end.
    EXPECT_THAT(take(), ElementsAre("boss.start", "boss.update", "title.disable", "title.destroy"));
    EXPECT_EQ(menu.find("Title"), nullptr);
}

TEST_F(Scenes, AsyncLoadProgressesOverFramesAndHoldsActivation) {
    scenes.loadScene("Menu");
    take();
    AsyncLoad& load = scenes.loadSceneAsync("Play");
    load.allowSceneActivation = false;
    std::vector<float> progress{load.progress()};
    for (int i = 0; i < 5; ++i) {
        engine.step();
        progress.push_back(load.progress());
    }
    // Each step adds 0.3 up to 0.9, where the load stays while activation is held back. The last
    // tenth comes with the step that activates the scene.
    EXPECT_THAT(progress, ElementsAre(FloatEq(0), FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), FloatEq(0.9f),
                                      FloatEq(0.9f)));
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(scenes.activeScene()->name(), "Menu");

    load.allowSceneActivation = true;
    engine.step();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(load.scene(), scenes.activeScene());
    EXPECT_EQ(scenes.activeScene()->name(), "Play");
}

TEST_F(Scenes, UnknownSceneNameIsRejected) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas have different types and the braced list has no common element type.
    for (auto load : {+[](SceneManager& m) { m.loadScene("Nowhere"); },
                      +[](SceneManager& m) { m.loadSceneAsync("Nowhere"); }}) {
        try {
            load(scenes);
            FAIL() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Nowhere"));
        }
    }
    EXPECT_FALSE(scenes.hasScene("Nowhere"));
    EXPECT_TRUE(scenes.hasScene("Menu"));
}

TEST_F(Scenes, FindComponentSkipsInactiveObjectsAndSearchesDepthFirst) {
    Scene& menu = scenes.loadScene("Menu");
    EXPECT_EQ(scenes.findComponent<Marker>()->id, "menu-keeper");
    auto& deep = menu.find("Title")->createChild("Deep");
    deep.addComponent<Marker>("deep");
    // Depth first means that everything below "Title" is visited before its sibling "Keeper", so
    // the marker added last is found first.
    EXPECT_EQ(scenes.findComponent<Marker>()->id, "deep");
    deep.setActive(false);
    EXPECT_EQ(scenes.findComponent<Marker>()->id, "menu-keeper");
    EXPECT_EQ(scenes.findComponent<Recorder>()->label(), "title");
}

}  // namespace
}  // namespace engine::test

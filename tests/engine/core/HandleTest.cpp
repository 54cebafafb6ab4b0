#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

struct Battle : Component {
    int turn = 1;
};

struct HandleTest : EngineFixture, ::testing::Test {};

TEST_F(HandleTest, FollowsItsTargetUntilTheTargetIsGone) {
    auto& battle = scene.createObject("Battle").addComponent<Battle>();
    const Handle<Battle> handle(&battle);
    const Handle<Battle> copy = handle;
    ASSERT_EQ(handle.get(), &battle);
    EXPECT_EQ(copy->turn, 1);

    // Gone as soon as the object is marked, before the end of the frame frees it.
    battle.gameObject().destroy();
    EXPECT_FALSE(handle);
    steps(1);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(Handle<Battle>());
    EXPECT_FALSE(Handle<Battle>(nullptr));
}

// The case of a pooled object pointing at a scene's controller: the scene
// unloads, the pooled object stays.
TEST_F(HandleTest, AHandleIntoAnUnloadedSceneIsEmpty) {
    engine.scenes().registerScene("Battle",
                                  [](Scene& s) { s.createObject("Controller").addComponent<Battle>(); });
    Scene& battleScene = engine.scenes().loadScene("Battle");
    const Handle<Battle> handle(battleScene.find("Controller")->getComponent<Battle>());
    ASSERT_TRUE(handle);
    engine.scenes().loadScene("Test");
    steps(1);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine::test

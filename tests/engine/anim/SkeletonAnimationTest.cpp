/*
 * Drives a SkeletonAnimation on a real engine and scene, using the fixture rig. Playback tests
 * step the engine and read the clip time or the events heard; drawing tests render into a fresh
 * frame and inspect the mesh. The mesh checks depend on the order in which vertices are written:
 * shape by shape, each with its outline fan before its fill fan. A change to that order or to the
 * number of ring points breaks the fixed offsets used here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/engine/anim/RigFixture.h"

namespace engine::test {
namespace {

// Members are initialised in the order they are declared, and each needs the one before it:
// engine, scene, object, animation.
struct SkeletonScene : ::testing::Test {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20, 14, 5, 9)), 7};
    // The scene must be registered before it can be loaded, so a lambda run on the spot does both
    // within the initialiser.
    Scene& scene = [this]() -> Scene& {
        engine.scenes().registerScene("Test", [](Scene&) {});
        return engine.scenes().loadScene("Test");
    }();
    GameObject& object = scene.createObject("Rig");
    SkeletonAnimation& anim = object.addComponent<SkeletonAnimation>(testRig());

    // Runs 60 steps for each second. Adding 0.5 before the cast rounds to the nearest step, so 0.3
    // s gives 18 even if the product falls just short.
    void seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) engine.step();
    }
    // Draws into a new frame each time, so earlier draws leave nothing behind. at(0) throws if
    // nothing was drawn, and the mesh is returned by value because the frame ends with the call.
    MeshItem drawn() {
        RenderFrame frame;
        anim.draw(frame);
        return frame.items().at(0).mesh;
    }
};

TEST_F(SkeletonScene, GameTimeScaleAndTheAnimationsOwnScaleBothApply) {
    struct Case {
        float global, own, expected;
    };
    // Expected time is 0.5 s times both scales, for example 0.5 x 0.5 x 0.5 = 0.125. The cases
    // share one animation, so they also rely on play starting the clip again from 0.
    for (const Case& c : {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{0, 1, 0}, Case{1, 0.5f, 0.25f},
                          Case{1, 0, 0}, Case{0.5f, 0.5f, 0.125f}}) {
        engine.time().setTimeScale(c.global);
        anim.timeScale = c.own;
        anim.play("swing");
        seconds(0.5);
        EXPECT_NEAR(anim.state().time(), c.expected, 1e-3) << c.global << " x " << c.own;
    }
}

TEST_F(SkeletonScene, EventsReachSubscribersDuringTheObjectsUpdate) {
    std::vector<std::string> heard;
    const Connection events = anim.events().add([&](const std::string& e) { heard.push_back(e); });
    // Both signals write to the same list, so the test also fixes their order: the "done" event
    // comes before the clip's completion.
    const Connection completions =
        anim.completed().add([&](const std::string& c) { heard.push_back(c + " complete"); });
    anim.play("once");
    seconds(0.3);
    EXPECT_THAT(heard, ::testing::ElementsAre("box_enable"));
    seconds(0.3);
    EXPECT_THAT(heard, ::testing::ElementsAre("box_enable", "done", "once complete"));
}

TEST_F(SkeletonScene, SkinsRepaintTheirColoursOnly) {
    const MeshItem plain = drawn();
    ASSERT_TRUE(anim.setSkin("red"));
    const MeshItem red = drawn();
    // Equal sizes let the two meshes be compared vertex by vertex.
    ASSERT_EQ(plain.vertices.size(), red.vertices.size());
    // The body (first shape, painted "main"; its fill fan follows its outline
    // fan of 23 vertices) turns red; the arm keeps its colour.
    const Vertex& bodyTop =
        *std::max_element(red.vertices.begin() + 24, red.vertices.begin() + 46,
                          [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    // Indices 0 to 22 are the outline fan and 23 is the fill's centre, so the range 24 to 45
    // covers the fill's 22 ring points. The bounds are loose because the fill is shaded by height.
    EXPECT_GT(bodyTop.color.r, 200);
    EXPECT_LT(bodyTop.color.b, 120);
    EXPECT_EQ(plain.vertices.back().color, red.vertices.back().color);
    EXPECT_NE(plain.vertices.front().color, red.vertices.front().color);
    // An unknown skin is refused and the current one stays.
    EXPECT_FALSE(anim.setSkin("gold"));
    EXPECT_EQ(anim.skin(), "red");
}

TEST_F(SkeletonScene, DrawsLighterAtTheTopInsideAnOutline) {
    const MeshItem mesh = drawn();
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    auto brightness = [](Color c) { return c.r + c.g + c.b; };
    // Body fill: after its outline fan (centre + 22 ring points) comes the fill fan.
    const auto fill = mesh.vertices.begin() + 23;
    const auto top =
        std::max_element(fill + 1, fill + 23, [](auto& a, auto& b) { return a.position.y < b.position.y; });
    const auto bottom =
        std::min_element(fill + 1, fill + 23, [](auto& a, auto& b) { return a.position.y < b.position.y; });
    EXPECT_GT(brightness(top->color), brightness(bottom->color));
    EXPECT_LT(brightness(mesh.vertices[1].color), brightness(bottom->color));  // outline is darkest
}

TEST_F(SkeletonScene, FollowsTheObjectAndMirrorsWhenTurnedAbout) {
    object.transform().position = {3, -1, 0};
    const MeshItem right = drawn();
    object.transform().rotationY = 180;
    const MeshItem left = drawn();
    ASSERT_EQ(right.vertices.size(), left.vertices.size());
    // Vertex order does not depend on the facing, so indices pair up. Mirroring is about the
    // object's x of 3: a point at 3.2 moves to 2.8.
    for (size_t i = 0; i < right.vertices.size(); ++i) {
        EXPECT_NEAR(left.vertices[i].position.x - 3, -(right.vertices[i].position.x - 3), 1e-4);
        EXPECT_NEAR(left.vertices[i].position.y, right.vertices[i].position.y, 1e-4);
    }
    // Rig units become world units through the rig's scale (0.01): the body's top sits 0.4 above the feet.
    const float top = std::max_element(right.vertices.begin(), right.vertices.end(), [](auto& a, auto& b) {
                          return a.position.y < b.position.y;
                      })->position.y;
    // The search covers the outline too, so the highest vertex may pass 0.4 a little: it must lie
    // between -0.6 and -0.55.
    EXPECT_GT(top, -1 + 0.4f);
    EXPECT_LT(top, -1 + 0.45f);
}

TEST_F(SkeletonScene, CopiesForTemplatesKeepThePlaybackButNotTheListeners) {
    int heard = 0;
    const Connection events = anim.events().add([&](const std::string&) { ++heard; });
    anim.play("swing");
    anim.setSkin("red");
    SkeletonAnimation copy(anim);
    EXPECT_EQ(copy.skin(), "red");
    EXPECT_EQ(copy.state().clip()->name, "swing");
    // The copy is advanced by hand and the engine is not stepped, so a count above 0 would mean
    // that the copy kept the original's listener.
    copy.state().update(0.6f);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine::test

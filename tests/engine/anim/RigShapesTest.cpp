/*
 * Checks the geometry helpers behind rig drawing by measuring the points they produce. One test
 * builds a filled ring with its outline and reads the horizontal extent of each part; the other
 * measures the height of capsules and rounded rectangles.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/RigShapes.h"

namespace engine::test {
namespace {

// Smallest or largest x among the vertices in [from, to). The start value lies far outside the
// shapes, so the first vertex replaces it.
float extent(const std::vector<Vertex>& v, size_t from, size_t to, bool max) {
    float best = max ? -1e9f : 1e9f;
    for (size_t i = from; i < to; ++i)
        best = max ? std::max(best, v[i].position.x) : std::min(best, v[i].position.x);
    return best;
}

TEST(RigShapes, RingOfEitherWindingGetsAnOutlineAroundItsFill) {
    const std::vector<Vec2> clockwise{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const ShapeStyle style = RigShapes::toneOf(Color{200, 100, 50, 255}, Color{}, 0.5f);
    MeshItem mesh;
    RigShapes::appendRing(mesh, Affine::make({10, 0}, 0), clockwise, style);
    ASSERT_EQ(mesh.vertices.size(), 10u);  // two fans of centre + 4 corners
    ASSERT_EQ(mesh.indices.size(), 24u);
    // The square spans 9 to 11 after the move by 10, and the 0.5 outline widens it to 8.5 and
    // 11.5. Pushing the wrong way for this winding would give 10.5. Indices 0 and 5 are the fan
    // centres and are left out.
    EXPECT_NEAR(extent(mesh.vertices, 1, 5, true), 11.5f, 1e-4);  // outline pushed out by its width
    EXPECT_NEAR(extent(mesh.vertices, 1, 5, false), 8.5f, 1e-4);
    EXPECT_NEAR(extent(mesh.vertices, 6, 10, true), 11, 1e-4);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(mesh.vertices[i].color, style.outline);
}

TEST(RigShapes, CapsulesAndRoundedRectsSpanTheirSize) {
    std::vector<Vec2> ring;
    RigShapes::capsule(ring, {0, 0}, 90, 10, 2, 1);
    auto ys = [&] {
        auto [lo, hi] =
            std::minmax_element(ring.begin(), ring.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        return std::pair{lo->y, hi->y};
    };
    EXPECT_NEAR(ys().first, -2, 1e-4);                    // start cap, radius 2, below the start
    EXPECT_NEAR(ys().second, 11, 1e-4);                   // end cap, radius 1, past the length
    // The ring is refilled, not extended: the capsule's top at 11 would otherwise still be the
    // maximum.
    RigShapes::roundedRect(ring, {0, 0}, 0, {4, 6}, 10);  // radius clamps to half the short side
    EXPECT_NEAR(ys().first, -3, 1e-4);
    EXPECT_NEAR(ys().second, 3, 1e-4);
}

}  // namespace
}  // namespace engine::test

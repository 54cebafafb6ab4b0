#include <gtest/gtest.h>

#include "engine/ui/UiShapes.h"

namespace shapes = engine::ui_shapes;

// A thin ring with a much smaller hole needs far fewer points inside than
// outside; every vertex must still lie on one of its two edges.
TEST(UiShapes, RingVerticesStayOnItsEdgesWhateverTheRadii) {
    for (float inner : {1.f, 7.f, 40.f}) {
        std::vector<engine::Vertex> out;
        const engine::Vec2 c{100, 100};
        shapes::ring(out, c, 48, inner, {255, 255, 255, 255});
        ASSERT_FALSE(out.empty());
        for (const auto& v : out) {
            const float r = (v.position - c).length();
            EXPECT_TRUE(std::abs(r - 48) < 0.01f || std::abs(r - inner) < 0.01f) << "radius " << r;
        }
        const float pi = 3.14159265f;
        EXPECT_NEAR(shapes::area(out), pi * (48 * 48 - inner * inner), 0.05f * pi * 48 * 48);
    }
}

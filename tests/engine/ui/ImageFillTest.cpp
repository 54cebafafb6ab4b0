/*
 * Checks how a filled image cuts its mesh, by drawing it into a bare render frame and measuring
 * the triangles that come out. The image covers 200 x 100 from (100, 100), so its full area is
 * 20000 and its centre is (200, 150). The area tells how much was kept, and the vertex positions
 * tell which part.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiShapes.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

struct ImageFill : test::UiFixture, ::testing::Test {
    Image& image = widget("Bar", {100, 100, 200, 100}).addComponent<Image>();

    // Draws afresh on each call, so a changed fill setting shows in the next result. A draw that
    // adds no item gives an empty mesh instead of an exception from at(0).
    std::vector<Vertex> mesh() {
        RenderFrame frame;
        image.draw(frame);
        if (frame.items().empty()) return {};
        return frame.items().at(0).mesh.vertices;
    }
};

TEST_F(ImageFill, HorizontalFromLeftKeepsTheLeftPart) {
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    for (float amount : {0.f, 0.5f, 1.f}) {
        image.fillAmount = amount;
        auto m = mesh();
        EXPECT_NEAR(ui_shapes::area(m), 200 * 100 * amount, 0.5f) << amount;
        // At 0.5 the cut lies at 100 + 200 * 0.5 = 200. The area alone could not tell the left
        // half from the right one.
        for (auto& v : m) EXPECT_LE(v.position.x, 100 + 200 * amount + 1e-3f);
    }
}

TEST_F(ImageFill, HorizontalFromRightKeepsTheRightPart) {
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::OriginRight;
    image.fillAmount = 0.25f;
    auto m = mesh();
    EXPECT_NEAR(ui_shapes::area(m), 5000, 0.5f);
    // A quarter kept on the right starts at 300 - 200 * 0.25 = 250.
    for (auto& v : m) EXPECT_GE(v.position.x, 250 - 1e-3f);
}

TEST_F(ImageFill, RadialCutsClockwiseFromTheTop) {
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    const Vec2 c{200, 150};
    struct Case {
        float amount;
        float area;
        bool (*inside)(Vec2 d);  // d = vertex - centre, y down
    };
    // A quarter turn from the top covers 100 x 50 = 5000. At 0.75 only the upper left quarter is
    // missing, so a vertex must lie right of the centre or below it.
    const Case cases[] = {
        {0.25f, 5000, [](Vec2 d) { return d.x >= -1e-3f && d.y <= 1e-3f; }},  // upper right quarter
        {0.5f, 10000, [](Vec2 d) { return d.x >= -1e-3f; }},                  // right half
        {0.75f, 15000, [](Vec2 d) { return d.x >= -1e-3f || d.y >= -1e-3f; }},
        {0.f, 0, [](Vec2) { return false; }},
        {1.f, 20000, [](Vec2) { return true; }},
    };
    for (auto& k : cases) {
        image.fillAmount = k.amount;
        auto m = mesh();
        EXPECT_NEAR(ui_shapes::area(m), k.area, 1.f) << k.amount;
        for (auto& v : m)
            EXPECT_TRUE(k.inside(v.position - c))
                << k.amount << " at " << v.position.x << "," << v.position.y;
    }
}

TEST_F(ImageFill, RadialAnticlockwiseTakesTheOtherSide) {
    image.type = Image::Type::Filled;
    image.fillClockwise = false;
    image.fillAmount = 0.5f;
    auto m = mesh();
    EXPECT_NEAR(ui_shapes::area(m), 10000, 1.f);
    // Half a turn the other way leaves the left half, so no vertex may pass the centre at x = 200.
    for (auto& v : m) EXPECT_LE(v.position.x, 200 + 1e-3f);
}

TEST_F(ImageFill, CutEdgesInterpolateColour) {
    // Red rises from 0 at the left edge to 200 at the right, so vertices made by a cut in the
    // middle must have 100.
    image.sprite = makeSprite("ramp", {10, 10}, [](auto& out, const UiRect& r, Color) {
        Vertex l0{{r.x, r.y}, {0, 0, 0, 255}}, r0{{r.right(), r.y}, {200, 0, 0, 255}};
        Vertex r1{{r.right(), r.bottom()}, {200, 0, 0, 255}}, l1{{r.x, r.bottom()}, {0, 0, 0, 255}};
        out.insert(out.end(), {l0, r0, r1, r1, l1, l0});
    });
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    int onCut = 0;
    for (auto& v : mesh()) {
        if (std::abs(v.position.x - 200) > 1e-3f) continue;
        EXPECT_EQ(v.color.r, 100);
        ++onCut;
    }
    // Without this the test would pass when no vertex lies on the cut and the loop skips them all.
    EXPECT_GT(onCut, 0);
}

TEST_F(ImageFill, NativeSizeTakesTheSpritesSize) {
    image.sprite = builtinSprite("panel");
    ASSERT_TRUE(image.sprite);
    image.setNativeSize();
    // The width matches already, so the new size shows in the height, 100 to 120, while the top
    // left corner stays put.
    EXPECT_EQ(image.rect(), (UiRect{100, 100, 200, 120}));
}

}  // namespace
}  // namespace engine

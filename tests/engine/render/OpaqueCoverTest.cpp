/*
 * Checks when coversOpaquely may say that an item hides everything below it in an area. The rows
 * start from a full-canvas panel, and each one expected to fail spoils a single condition, either
 * in the table or in the edits after it.
 */
#include <gtest/gtest.h>

#include "engine/render/OpaqueCover.h"

namespace engine {
namespace {

using Clip = SoftwareRaster::Clip;

DrawItem panel(Color top, Color bottom) {
    DrawItem item;
    item.space = Space::Canvas;
    item.mesh.addGradientQuad(0, 0, 1280, 720, top, bottom);
    return item;
}

TEST(OpaqueCover, OnlyAnOpaqueRectangleOverTheWholeAreaHidesWhatIsBelow) {
    // Only the bottom colour of the see-through row has alpha 240; the top stays at 255.
    const Color solid{27, 42, 73, 255}, seeThrough{27, 42, 73, 240};
    const Clip area{100, 50, 400, 300};
    struct Case {
        const char* what;
        DrawItem item;
        Clip area;
        bool covers;
    };
    Case cases[] = {
        {"a full-screen opaque panel", panel(solid, solid), area, true},
        {"over the whole canvas", panel(solid, solid), {0, 0, 1280, 720}, true},
        {"a panel the game shows through", panel(solid, seeThrough), area, false},
        {"a panel smaller than the area", panel(solid, solid), {0, 0, 1281, 720}, false},
        {"clipped inside the area", panel(solid, solid), area, false},
        {"in the world, moved by the camera", panel(solid, solid), area, false},
        {"both triangles on one side of the diagonal", panel(solid, solid), area, false},
        {"an index past the quad", panel(solid, solid), area, false},
        {"text", panel(solid, solid), area, false},
    };
    // These edits go by position, so a row added or moved above must shift the indices. The clip
    // here spans x 150 to 650 and leaves columns 100 to 149 of the area bare.
    cases[4].item.clipX = 150, cases[4].item.clipY = 0, cases[4].item.clipW = 500, cases[4].item.clipH = 720;
    cases[5].item.space = Space::World;
    // All four vertices are still used, so looking at the corners alone would not tell this row
    // from a full quad.
    cases[6].item.mesh.indices = {0, 1, 2, 0, 1, 3};
    cases[7].item.mesh.indices = {0, 1, 2, 0, 2, 40};
    cases[8].item.isText = true;
    for (const Case& c : cases) EXPECT_EQ(coversOpaquely(c.item, c.area), c.covers) << c.what;

    DrawItem rotated = panel(solid, solid);  // four vertices, not a box's corners
    // The other three corners still span the canvas, so the bounding box contains the area
    // although the shape is no rectangle.
    rotated.mesh.vertices[0].position = {-40, 700};
    EXPECT_FALSE(coversOpaquely(rotated, area));
}

}  // namespace
}  // namespace engine

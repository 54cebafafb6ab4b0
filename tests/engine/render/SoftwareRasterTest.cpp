/*
 * Draws small scenes into a 64 by 48 software canvas and checks the resulting pixels, singly or by
 * count. Triangles go through a clip, directly or as two-triangle rectangles, and come back as
 * packed 32-bit pixels with alpha in the top byte, then red, green and blue. Coverage, blending
 * and shading are held against worked values. Two tests instead build a picture from clipped
 * pieces and require it to equal the same picture drawn whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SoftwareRaster.h"

namespace engine {
namespace {

using Clip = SoftwareRaster::Clip;

Vertex at(float x, float y, Color c) {
    return {{x, y}, c};
}

/// An axis-aligned rectangle as two triangles.
void rect(SoftwareRaster& r, const Clip& clip, float x0, float y0, float x1, float y1, Color top,
          Color bottom) {
    // Both triangles contain the diagonal from (x0, y0) to (x1, y1) with the same colours at its
    // ends, so the shade runs only from top to bottom and meets without a seam.
    r.triangle(clip, at(x0, y0, top), at(x1, y0, top), at(x1, y1, bottom));
    r.triangle(clip, at(x0, y0, top), at(x1, y1, bottom), at(x0, y1, bottom));
}

// Counts by difference, so a pixel drawn in exactly the background colour does not count as
// covered.
int covered(const SoftwareRaster& r, uint32_t background) {
    int n = 0;
    for (int i = 0; i < r.width() * r.height(); ++i) n += r.pixels()[i] != background;
    return n;
}

struct Raster : ::testing::Test {
    SoftwareRaster raster;
    // googletest builds a new fixture for each test, so no pixels carry over. Within a test,
    // pictures that must not blend into each other need their own clear().
    Raster() {
        raster.resize(64, 48);
        raster.clear({0, 0, 0, 255});
    }
    // Rows lie one after another without padding. Nothing checks the range: x must stay in 0..63
    // and y in 0..47 for this canvas.
    uint32_t pixel(int x, int y) const { return raster.pixels()[y * raster.width() + x]; }
};

TEST_F(Raster, ARectangleCoversExactlyThePixelsWhoseCentresAreInside) {
    rect(raster, raster.bounds(), 2, 3, 12, 8, {255, 255, 255, 255}, {255, 255, 255, 255});
    EXPECT_EQ(covered(raster, 0xFF000000u), 10 * 5) << "shared edges are not drawn twice or left open";
    // Pixel (2, 3) has its centre at (2.5, 3.5), just inside the corner. Column 12 has its centre
    // at 12.5, beyond the right edge at 12, so column 11 is the last one drawn.
    EXPECT_EQ(pixel(2, 3), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(11, 7), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(12, 7), 0xFF000000u);
    EXPECT_EQ(pixel(1, 3), 0xFF000000u);
}

TEST_F(Raster, ColoursBlendByAlphaAndShadeAcrossTheTriangle) {
    rect(raster, raster.bounds(), 0, 0, 10, 10, {255, 255, 255, 128}, {255, 255, 255, 128});
    // The centre of pixel (5, 5) lies on the diagonal that both triangles share. Blended once it
    // is 128; blended by both it would be about 192.
    EXPECT_EQ(pixel(5, 5) & 0xFF, 128u) << "half white over black";
    rect(raster, raster.bounds(), 20, 0, 21, 48, {255, 0, 0, 255}, {0, 0, 255, 255});
    // Row 24 has its centre at 24.5 of 48, so red is 255 · (1 − 24.5 / 48), about 125, which the
    // tolerance of 8 around 128 allows.
    const uint32_t top = pixel(20, 0), bottom = pixel(20, 47), middle = pixel(20, 24);
    EXPECT_GT((top >> 16) & 0xFF, 240u);
    EXPECT_GT(bottom & 0xFF, 240u);
    EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), 128, 8) << "red fades into blue";
    // Shaded along the row, opaque, and half see-through.
    for (const uint8_t alpha : {uint8_t{255}, uint8_t{128}}) {
        const Color red{255, 0, 0, alpha}, blue{0, 0, 255, alpha};
        raster.clear({0, 0, 0, 255});
        raster.triangle(raster.bounds(), at(0, 0, red), at(64, 0, blue), at(64, 48, blue));
        raster.triangle(raster.bounds(), at(0, 0, red), at(64, 48, blue), at(0, 48, red));
        // On row 30 the diagonal crosses near x = 40.7, so the left and centre pixels come from
        // the second triangle and the right one from the first.
        const uint32_t left = pixel(0, 30), right = pixel(63, 30), centre = pixel(32, 30);
        // Over black a full channel becomes 255 · alpha / 255, which is alpha itself, so one
        // expected value serves both passes.
        const int full = alpha;
        EXPECT_NEAR(static_cast<int>((left >> 16) & 0xFF), full, 8) << "red at the left, alpha " << full;
        EXPECT_NEAR(static_cast<int>(right & 0xFF), full, 8) << "blue at the right, alpha " << full;
        EXPECT_NEAR(static_cast<int>((centre >> 16) & 0xFF), full / 2, 8) << "alpha " << full;
        EXPECT_NEAR(static_cast<int>(centre & 0xFF), full / 2, 8) << "alpha " << full;
        EXPECT_EQ((centre >> 8) & 0xFF, 0u) << "no green anywhere, alpha " << full;
    }
}

// A see-through colour over the canvas rounds each channel to the nearest
// level: (colour·alpha + below·(255 − alpha)) / 255.
TEST_F(Raster, BlendingRoundsEveryChannelToTheNearestLevel) {
    for (const int below : {0, 77, 255})
        for (const int colour : {0, 200, 255})
            for (const int alpha : {1, 128, 254}) {
                const auto level = [](int v) { return static_cast<uint8_t>(v); };
                // The three channels get different levels, such as 77, 178 and 38, so a mix-up
                // between channels shows.
                raster.clear({level(below), level(255 - below), level(below / 2), 255});
                const Color over{level(colour), level(255 - colour), level(colour / 3), level(alpha)};
                rect(raster, raster.bounds(), 0, 0, 8, 8, over, over);
                // Adding 127 before the integer division rounds to nearest. Colour 200 over 77 at
                // alpha 128 gives 35379, or 138.7 levels: 139 with the 127, 138 without.
                auto expected = [alpha](int c, int b) { return (c * alpha + b * (255 - alpha) + 127) / 255; };
                const uint32_t p = pixel(3, 3);
                EXPECT_EQ(static_cast<int>((p >> 16) & 0xFF), expected(colour, below));
                EXPECT_EQ(static_cast<int>((p >> 8) & 0xFF), expected(255 - colour, 255 - below));
                EXPECT_EQ(static_cast<int>(p & 0xFF), expected(colour / 3, below / 2))
                    << "below " << below << ", colour " << colour << ", alpha " << alpha;
            }
}

TEST_F(Raster, NothingIsDrawnOutsideTheClip) {
    rect(raster, {4, 4, 8, 6}, 0, 0, 64, 48, {255, 255, 255, 255}, {255, 255, 255, 255});
    // The clip's right and bottom are exclusive: {4, 4, 8, 6} leaves columns 4 to 7 and rows 4 to
    // 5.
    EXPECT_EQ(covered(raster, 0xFF000000u), 4 * 2);
    EXPECT_EQ(pixel(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(8, 5), 0xFF000000u);
}

// A part of the canvas drawn again, from any left edge, matches the whole
// picture pixel for pixel: shading does not depend on where the clip starts.
TEST_F(Raster, AShadedTriangleDrawnAgainInPartsMatchesItDrawnWhole) {
    const Vertex a = at(1.3f, 2.1f, {250, 10, 30, 230}), b = at(62.7f, 9.4f, {20, 240, 90, 160}),
                 c = at(17.9f, 46.2f, {90, 60, 250, 255});
    raster.triangle(raster.bounds(), a, b, c);
    // A copy, because the same canvas is cleared and drawn again below. Without the clear the
    // see-through corners would blend onto the first picture.
    const std::vector<uint32_t> whole(raster.pixels(), raster.pixels() + raster.width() * raster.height());
    raster.clear({0, 0, 0, 255});
    // The last strip spans 63 to 70 on a canvas 64 wide, so the drawing must also keep to the
    // canvas when the clip reaches past it.
    for (int left = 0; left < raster.width(); left += 7) raster.triangle({left, 0, left + 7, 48}, a, b, c);
    for (int i = 0; i < raster.width() * raster.height(); ++i)
        ASSERT_EQ(raster.pixels()[i], whole[i])
            << "pixel " << i % raster.width() << "," << i / raster.width();
}

TEST_F(Raster, ThreadsOwningInterleavedStripesTogetherDrawTheWholePicture) {
    auto scene = [](SoftwareRaster& r, const Clip& clip) {
        rect(r, clip, 3, 1, 60, 45, {200, 40, 40, 255}, {40, 40, 200, 255});
        r.triangle(clip, at(0, 47, {255, 255, 0, 160}), at(32, 2, {0, 255, 0, 90}),
                   at(63, 40, {0, 255, 255, 200}));
    };
    SoftwareRaster whole;
    whole.resize(64, 48);
    whole.clear({0, 0, 0, 255});
    scene(whole, whole.bounds());
    for (int stripes : {2, 3, 5}) {
        raster.clear({0, 0, 0, 255});
        // The stripes are drawn in turn into one canvas. A row owned by two stripes would blend
        // the see-through triangle twice, and a row owned by none would stay black.
        for (int s = 0; s < stripes; ++s) scene(raster, {0, 0, 64, 48, s, stripes});
        EXPECT_TRUE(std::equal(raster.pixels(), raster.pixels() + 64 * 48, whole.pixels()))
            << stripes << " stripes";
    }
    const Clip second{0, 0, 64, 48, 1, 3};
    EXPECT_EQ(second.firstRow(0), SoftwareRaster::stripeRows);
    // Stripe 1 of 3 owns the second band of every three. After the last row of band 1 it skips
    // bands 2 and 3 and goes on at the start of band 4.
    EXPECT_EQ(second.nextRow(2 * SoftwareRaster::stripeRows - 1), 4 * SoftwareRaster::stripeRows);
}

}  // namespace
}  // namespace engine

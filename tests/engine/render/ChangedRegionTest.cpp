/*
 * Feeds rectangles to a ChangedRegion and checks what it keeps: every added pixel covered, no
 * overlaps, and no more rectangles than its limit. Each test keeps its own list of what it added,
 * because expectSound compares the region with that list pixel by pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ChangedRegion.h"

namespace engine {
namespace {

using Clip = SoftwareRaster::Clip;

long area(const Clip& c) {
    // Right and bottom edges are exclusive, as in covers, so {248, 313, 424, 560} is 176 by 247,
    // or 43472 pixels.
    return static_cast<long>(c.x1 - c.x0) * (c.y1 - c.y0);
}

bool covers(const ChangedRegion& region, int x, int y) {
    for (const Clip& r : region.rects())
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    return false;
}

/// Every pixel added is inside the region, and no two rectangles overlap
/// (a pixel drawn twice would be blended twice over the same picture).
void expectSound(const ChangedRegion& region, const std::vector<Clip>& added) {
    // An empty rectangle has no pixels to look for, so it passes here. A missing pixel ends only
    // this helper; the calling test goes on.
    for (const Clip& a : added)
        for (int y = a.y0; y < a.y1; ++y)
            for (int x = a.x0; x < a.x1; ++x) ASSERT_TRUE(covers(region, x, y)) << x << "," << y;
    const auto& rects = region.rects();
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_TRUE(rects[i].intersect(rects[j]).empty());
    EXPECT_LE(rects.size(), ChangedRegion::maxRects);
}

TEST(ChangedRegion, FarChangesCostTheirOwnAreas) {
    // The menu's breathing hero and a pointing hand across the screen.
    ChangedRegion region;
    const std::vector<Clip> added{{248, 313, 424, 560}, {871, 241, 933, 359}};
    for (const Clip& c : added) region.add(c);
    expectSound(region, added);
    ASSERT_EQ(region.rects().size(), 2u);
    // The two areas make 43472 + 7316 = 50788 pixels, while one box round both would take 685 by
    // 319, or 218515. Comparing sums leaves the order of the rectangles open.
    EXPECT_EQ(area(region.rects()[0]) + area(region.rects()[1]), area(added[0]) + area(added[1]));
}

TEST(ChangedRegion, JoinsWhatOverlapsOrCostsNothingMoreJoined) {
    struct Case {
        const char* what;
        std::vector<Clip> added;
        size_t rects;
    };
    // In the third row the last box joined with the first gives {0, 0, 40, 10}, which contains the
    // second, so one rectangle must remain.
    const Case cases[] = {
        {"the old and new place of a moved item", {{100, 100, 200, 200}, {110, 105, 210, 205}}, 1},
        {"side by side", {{0, 0, 50, 40}, {50, 0, 100, 40}}, 1},
        {"a box joined later overlapping a third", {{0, 0, 10, 10}, {30, 0, 40, 10}, {0, 0, 40, 5}}, 1},
        {"an empty area", {{5, 5, 5, 9}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChangedRegion region;
        for (const Clip& a : c.added) region.add(a);
        expectSound(region, c.added);
        EXPECT_EQ(region.rects().size(), c.rects);
    }
}

TEST(ChangedRegion, ManyScatteredChangesStayFewAndCovered) {
    ChangedRegion region;
    std::vector<Clip> added;
    for (int i = 0; i < 40; ++i) {
        // The places are fixed by i, so a failure repeats: i = 13 gives x = 1261 % 1200 = 61 and y
        // = 689 % 680 = 9.
        const int x = (i * 97) % 1200, y = (i * 53) % 680;
        added.push_back({x, y, x + 12, y + 9});
        region.add(added.back());
    }
    expectSound(region, added);
    region.clear();
    EXPECT_TRUE(region.empty());
}

}  // namespace
}  // namespace engine

/*
 * Keeps a short list of rectangles by merging each new area with those it touches or nearly fills
 * a box with. When the list is full, the cheapest rectangle to grow is taken out, enlarged and
 * added again.
 */
#include "engine/render/ChangedRegion.h"

#include <algorithm>

namespace engine {
namespace {

using Clip = SoftwareRaster::Clip;

long areaOf(const Clip& c) {
    return c.empty() ? 0 : static_cast<long>(c.x1 - c.x0) * (c.y1 - c.y0);
}

// Two 10x10 boxes side by side join, as 200 <= 200; with a gap of 5 between them the box is 250,
// so they stay apart.
bool worthJoining(const Clip& a, const Clip& b) {
    return !a.intersect(b).empty() || areaOf(a.unite(b)) <= areaOf(a) + areaOf(b);
}

}  // namespace

void ChangedRegion::add(const Clip& area) {
    if (area.empty()) return;
    Clip joined{area.x0, area.y0, area.x1, area.y1};
    // A joined box may now overlap rectangles it missed before: look again
    // until none is left to join.
    for (auto it = rects_.begin(); it != rects_.end();) {
        if (!worthJoining(joined, *it)) {
            ++it;
            continue;
        }
        joined = joined.unite(*it);
        rects_.erase(it);
        it = rects_.begin();
    }
    if (rects_.size() < maxRects) {
        rects_.push_back(joined);
        return;
    }
    const auto growth = [&joined](const Clip& c) { return areaOf(c.unite(joined)) - areaOf(c); };
    const auto least =
        std::min_element(rects_.begin(), rects_.end(),
                         [&growth](const Clip& a, const Clip& b) { return growth(a) < growth(b); });
    const Clip grown = least->unite(joined);
    // Erasing first leaves a free place, so the nested add() cannot get here again; it also joins
    // whatever the grown box now overlaps.
    rects_.erase(least);
    add(grown);
}

}  // namespace engine

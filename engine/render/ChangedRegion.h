#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/SoftwareRaster.h"

namespace engine {

/// The parts of the canvas a new picture differs in, as a few rectangles:
/// two small changes far apart (the menu's breathing hero and a pointing
/// hand across the screen) cost their own areas, not the box spanning both.
/// The rectangles never overlap, so drawing each in turn draws no pixel twice.
class ChangedRegion {
  public:
    /// Past this many rectangles a new one joins the one it grows least.
    static constexpr size_t maxRects = 8;

    void clear() { rects_.clear(); }
    /// Adds an area; one that overlaps a rectangle, or whose box with it is
    /// no larger than the two apart, is joined with it.
    void add(const SoftwareRaster::Clip& area);
    const std::vector<SoftwareRaster::Clip>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }

  private:
    std::vector<SoftwareRaster::Clip> rects_;
};

}  // namespace engine

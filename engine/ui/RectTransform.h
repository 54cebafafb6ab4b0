#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Where a user-interface object sits inside its parent's rectangle.
///
/// All values are canvas pixels or fractions with y pointing down (0 = top):
/// the anchors pick a box inside the parent rectangle (equal anchors: a
/// point), `sizeDelta` is added to that box's size, and the `pivot` of the
/// result is placed `anchoredPosition` away from the anchor box's pivot
/// point. An object without a parent RectTransform lays out inside its
/// Canvas, or the 1280x720 canvas when there is none.
class RectTransform : public Cloneable<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;

    /// The rectangle in canvas pixels, resolved through every parent.
    UiRect rect() const;
    /// The rectangle this one lays out in.
    UiRect parentRect() const;

    /// Stretches over the whole parent rectangle, inset by `margin` pixels.
    void stretch(float margin = 0);
    /// A point anchor at `anchor` with this pivot and size, at `position`.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    /// Sets the resolved size, keeping anchors and pivot.
    void setSize(Vec2 size);
};

}  // namespace engine

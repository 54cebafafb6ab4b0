#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

/// Scrolls `content` inside `viewport` (give the viewport a RectMask to
/// clip). Dragging anywhere over it, its children included, moves the
/// content with the pointer; the wheel moves it `scrollSensitivity` pixels
/// a notch. The content never leaves a gap: it stays covering the viewport
/// on each scrolling axis, and content smaller than the viewport stays at
/// its top (or left) edge.
class ScrollView : public Cloneable<ScrollView>, public PointerHandler {
  public:
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;

    /// 1 = scrolled to the top, 0 = to the bottom (1 when nothing to scroll).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);
    /// Moves the content by `delta` pixels, then clamps it.
    void scrollBy(Vec2 delta);
    /// Moves the content back inside the limits.
    void clamp();

    bool takesDrag() const override { return true; }
    void drag(const PointerEvent& e) override { scrollBy(e.delta); }
    bool takesScroll() const override { return true; }
    void scroll(float notches) override { scrollBy({0, notches * scrollSensitivity}); }

  private:
    RectTransform* view() const;
};

}  // namespace engine

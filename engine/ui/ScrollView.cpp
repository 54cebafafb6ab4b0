/*
 * Scrolls by shifting the content's anchoredPosition, then corrects it against the viewport using
 * resolved rectangles. Every move ends in clamp(), which reads the rectangles after the shift. No
 * scroll position is stored; it is worked out from the two rectangles.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

/// How far content spanning [c0, c0 + cSize] must move to stay over a
/// viewport spanning [v0, v0 + vSize].
float correction(float c0, float cSize, float v0, float vSize) {
    // Content that fits, or starts past the viewport's start, is aligned to that start.
    if (cSize <= vSize || c0 > v0) return v0 - c0;
    // Content from -250 to 50 over a viewport from 0 to 100 must move by 50 to close the gap at
    // the end.
    return std::max(0.f, (v0 + vSize) - (c0 + cSize));
}

}  // namespace

RectTransform* ScrollView::view() const {
    return viewport ? viewport : gameObject().getComponent<RectTransform>();
}

void ScrollView::scrollBy(Vec2 delta) {
    if (!content) return;
    if (horizontal) content->anchoredPosition.x += delta.x;
    if (vertical) content->anchoredPosition.y += delta.y;
    clamp();
}

void ScrollView::clamp() {
    auto* v = view();
    if (!content || !v) return;
    UiRect c = content->rect(), r = v->rect();
    // Adding a pixel to anchoredPosition moves the resolved rectangle by a pixel, so one
    // correction is enough.
    if (horizontal) content->anchoredPosition.x += correction(c.x, c.w, r.x, r.w);
    if (vertical) content->anchoredPosition.y += correction(c.y, c.h, r.y, r.h);
}

float ScrollView::verticalNormalizedPosition() const {
    auto* v = view();
    if (!content || !v) return 1;
    UiRect c = content->rect(), r = v->rect();
    float range = c.h - r.h;
    // With 200 pixels of range and the content's top 50 above the viewport's, this gives 0.75.
    return range > 0 ? std::clamp(1 - (r.y - c.y) / range, 0.f, 1.f) : 1;
}

void ScrollView::setVerticalNormalizedPosition(float t) {
    auto* v = view();
    if (!content || !v) return;
    UiRect c = content->rect(), r = v->rect();
    float range = std::max(0.f, c.h - r.h);
    // The same relation solved for the content's top: t = 1 puts it at the viewport's top, t = 0 a
    // full range above.
    float wantedTop = r.y - (1 - std::clamp(t, 0.f, 1.f)) * range;
    content->anchoredPosition.y += wantedTop - c.y;
    clamp();
}

}  // namespace engine

#include "engine/ui/TouchArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/VisibleRect.h"

namespace engine {
namespace {

// Evenly spaced positions from `from` to `to` (both ends), at most `step` apart.
template <typename Each>
void along(float from, float to, float step, Each each) {
    const int gaps = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    for (int i = 0; i <= gaps; ++i)
        each(from + (to - from) * static_cast<float>(i) / static_cast<float>(gaps));
}

// The fingertip at the middle of `area`: as much of it as the least touch
// size, or all of it where there is none.
UiRect fingertip(const UiRect& area, float least) {
    if (least <= 0) return area;
    const float w = std::min(area.w, least), h = std::min(area.h, least);
    return {area.center().x - w * 0.5f, area.center().y - h * 0.5f, w, h};
}

}  // namespace

PointerHandler* pressHandlerOf(const GameObject& widget) {
    for (auto& c : widget.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->takesPress()) return h;
    return nullptr;
}

std::optional<TouchReach> touchReach(UiInput& ui, const GameObject& widget) {
    PointerHandler* handler = pressHandlerOf(widget);
    const auto shown = visibleRect(widget);
    if (!handler || !shown || shown->w <= 0 || shown->h <= 0 || !widget.activeInHierarchy())
        return std::nullopt;
    // The area grows around the whole widget, as the interface grows it,
    // even where a scroll view shows only part of it.
    TouchReach reach{ui.touchArea(widget.getComponent<RectTransform>()->rect()), true};
    const auto clip = maskClip(widget);
    // Inset by half a pixel: the far edges belong to the next pixel.
    const UiRect a = fingertip(reach.area, ui.minTouchSize);
    along(a.x + 0.5f, a.right() - 0.5f, 8, [&](float x) {
        along(a.y + 0.5f, a.bottom() - 0.5f, 8, [&](float y) {
            const Vec2 p{x, y};
            // Off the canvas or outside the widget's clip nothing can press.
            if (!Canvas::defaultRect().contains(p) || (clip && !clip->contains(p))) return;
            if (ui.pressHandlerAt(p) != handler) reach.owned = false;
        });
    });
    return reach;
}

}  // namespace engine

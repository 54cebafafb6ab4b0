/*
 * Simulates taps at the centre of a widget's visible rectangle and predicts where they land.
 * tapCentre only queues pointer events, while tapReaches and coverButton raycast at that same
 * point, so their answers hold for the present layout. coverButton climbs from the topmost widget
 * to the whole covering subtree, then searches it for a button that passes tapReaches.
 */
#include "engine/ui/PointerTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/VisibleRect.h"

namespace engine {
namespace {

// Counts root as within itself. A null object gives false, which lets tapReaches pass on a raycast
// that hit nothing.
bool within(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

// The widget on top at the centre of `widget`, or nullptr.
const GameObject* topAtCentre(UiInput& ui, const GameObject& widget) {
    const auto shown = visibleRect(widget);
    if (!shown || shown->w <= 0 || shown->h <= 0) return nullptr;
    const Graphic* hit = ui.raycast(shown->center());
    return hit ? &hit->gameObject() : nullptr;
}

// Depth first, parent before children. An inactive object rules out its whole subtree, but a
// button that fails a test does not stop the search of its children.
Button* firstReachable(UiInput& ui, const GameObject& root) {
    if (!root.activeInHierarchy()) return nullptr;
    if (auto* button = root.getComponent<Button>();
        button && button->interactable && button->isActiveAndEnabled() && tapReaches(ui, root))
        return button;
    for (const auto* child : root.children())
        if (auto* button = firstReachable(ui, *child)) return button;
    return nullptr;
}

}  // namespace

bool tapCentre(Input& input, const GameObject& widget) {
    const auto shown = visibleRect(widget);
    if (!shown || shown->w <= 0 || shown->h <= 0 || !widget.activeInHierarchy()) return false;
    using K = Input::PointerEvent::Kind;
    // Down must be queued before Up, both at the same point, to form one press.
    input.pushPointer({K::Down, shown->center()});
    input.pushPointer({K::Up, shown->center()});
    return true;
}

bool tapReaches(UiInput& ui, const GameObject& widget) {
    return within(topAtCentre(ui, widget), widget);
}

Button* coverButton(UiInput& ui, const GameObject& widget) {
    const GameObject* top = topAtCentre(ui, widget);
    // Nothing on top, or the widget itself or a descendant on top, means there is no cover.
    if (!top || within(top, widget)) return nullptr;
    // The cover is the highest ancestor of what is on top that does not
    // also hold the widget: the popup shown over it.
    const GameObject* cover = top;
    while (cover->parent() && !within(&widget, *cover->parent())) cover = cover->parent();
    return firstReachable(ui, *cover);
}

}  // namespace engine

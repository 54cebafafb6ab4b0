/*
 * Finds the part of an interface object that can show, by collecting the masks along its parent
 * chain and cutting its own rectangle with them.
 */
#include "engine/ui/VisibleRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<UiRect> maskClip(const GameObject& object) {
    std::optional<UiRect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!o->getComponent<RectMask>()) continue;
        auto* rt = o->getComponent<RectTransform>();
        UiRect r = rt ? rt->rect() : Canvas::defaultRect();
        // An unset clip means no mask was met yet, so the first one is taken whole and later ones
        // can only narrow it.
        clip = clip ? clip->intersect(r) : r;
    }
    return clip;
}

std::optional<UiRect> visibleRect(const GameObject& object) {
    const auto* rt = object.getComponent<RectTransform>();
    if (!rt) return std::nullopt;
    UiRect shown = rt->rect().intersect(Canvas::defaultRect());
    if (auto clip = maskClip(object)) shown = shown.intersect(*clip);
    return shown;
}

}  // namespace engine

/*
 * Copies a canvas's sorting into the widgets below it and finds an object's governing canvas by
 * walking up its parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Nested canvases are walked too: each Graphic looks up its own sorting canvas, so widgets under
// an override just copy their values again.
void resyncBelow(GameObject& object) {
    for (auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->syncSorting();
    for (auto* child : object.children()) resyncBelow(*child);
}
}  // namespace

void Canvas::setSorting(int layer, int order) {
    sortingLayer_ = layer;
    sortingOrder_ = order;
    resyncBelow(gameObject());
}

void Canvas::onEnable() {
    resyncBelow(gameObject());
}

bool Canvas::isRoot() const {
    auto* parent = gameObject().parent();
    // The search starts at the parent because of() would otherwise find this canvas.
    return !parent || !of(*parent);
}

const Canvas& Canvas::sortingCanvas() const {
    if (overrideSorting) return *this;
    auto* parent = gameObject().parent();
    Canvas* above = parent ? of(*parent) : nullptr;
    return above ? above->sortingCanvas() : *this;
}

Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine

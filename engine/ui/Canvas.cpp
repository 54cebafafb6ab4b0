#include "engine/ui/Canvas.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
void resyncBelow(GameObject& object) {
    for (auto& c : object.components())
        if (auto* g = Graphic::from(*c)) g->syncSorting();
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

// Every widget asks this when it is enabled, mostly on objects just made,
// where getComponent would cast each component and remember the answer.
// Canvas is final, so comparing the exact type finds the same first canvas
// for far less.
Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (typeid(*c) == typeid(Canvas)) return static_cast<Canvas*>(c.get());
    return nullptr;
}

}  // namespace engine

/*
 * Turns a widget into a draw item: draw() builds the mesh, runs the effects, sets the clip and
 * multiplies in the tint, in that order. Component lookups are cached, and sorting is copied from
 * the canvas ahead of drawing.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorF.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VisibleRect.h"

namespace engine {

void Graphic::setAlpha(float alpha) {
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, rounded to 128.
    color.a = uint8_t(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
}

// Components are only ever added to an object (never removed one by one),
// so its component count tells when the cached lookups are stale.
void Graphic::refreshLookups() const {
    const size_t count = gameObject().components().size();
    if (count == lookups_.count) return;
    lookups_.count = count;
    lookups_.rectTransform = gameObject().getComponent<RectTransform>();
    lookups_.effects.clear();
    for (auto& c : gameObject().components())
        if (auto* effect = dynamic_cast<MeshEffect*>(c.get())) lookups_.effects.push_back(effect);
}

RectTransform* Graphic::rectTransform() const {
    refreshLookups();
    return lookups_.rectTransform;
}

UiRect Graphic::rect() const {
    auto* rt = rectTransform();
    return rt ? rt->rect() : Canvas::defaultRect();
}

std::optional<UiRect> Graphic::clipRect() const {
    return maskClip(gameObject());
}

void Graphic::syncSorting() {
    auto* canvas = Canvas::of(gameObject());
    if (!canvas) return;
    const Canvas& sorting = canvas->sortingCanvas();
    sortingLayer = sorting.sortingLayer();
    orderInLayer = sorting.sortingOrder();
}

bool Graphic::applyEffects(std::vector<Vertex>& tris) const {
    refreshLookups();
    bool any = false;
    // Effects run in component order, each on the previous one's output. Disabled ones are cached
    // too, since enabling one leaves the component count unchanged.
    for (MeshEffect* effect : lookups_.effects)
        if (effect->isActiveAndEnabled()) {
            effect->modifyMesh(tris);
            any = true;
        }
    return any;
}

bool Graphic::applyClip(DrawItem& item) const {
    auto clip = clipRect();
    // No mask leaves the item's clip fields untouched, while an empty intersection makes draw()
    // drop the item.
    if (!clip) return true;
    if (clip->w <= 0 || clip->h <= 0) return false;
    item.clipX = clip->x, item.clipY = clip->y, item.clipW = clip->w, item.clipH = clip->h;
    return true;
}

void Graphic::draw(RenderFrame& frame) const {
    // Built straight into the frame's recycled item: a plain triangle list.
    DrawItem& item = frame.add();
    item.space = Space::Canvas;
    auto& vertices = item.mesh.vertices;
    populateMesh(vertices);
    applyEffects(vertices);
    if (vertices.empty() || !applyClip(item)) {
        // The item already sits in the frame, so it must be taken out again; this relies on
        // nothing else being added in between.
        frame.removeLast();
        return;
    }
    // Applied last so that vertices made by effects are tinted as well.
    if (!(tint == Color{}))
        for (auto& v : vertices) v.color = multiply(v.color, tint);
}

}  // namespace engine

#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorF.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::setAlpha(float alpha) {
    color.a = uint8_t(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().getComponent<RectTransform>();
}

UiRect Graphic::rect() const {
    auto* rt = rectTransform();
    return rt ? rt->rect() : Canvas::defaultRect();
}

std::optional<UiRect> Graphic::clipRect() const {
    std::optional<UiRect> clip;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (!o->getComponent<RectMask>()) continue;
        auto* rt = o->getComponent<RectTransform>();
        UiRect r = rt ? rt->rect() : Canvas::defaultRect();
        clip = clip ? clip->intersect(r) : r;
    }
    return clip;
}

void Graphic::syncSorting() {
    auto* canvas = Canvas::of(gameObject());
    if (!canvas) return;
    const Canvas& sorting = canvas->sortingCanvas();
    sortingLayer = sorting.sortingLayer();
    orderInLayer = sorting.sortingOrder();
}

bool Graphic::applyEffects(std::vector<Vertex>& tris) const {
    bool any = false;
    for (auto& c : gameObject().components())
        if (auto* effect = dynamic_cast<MeshEffect*>(c.get()); effect && effect->isActiveAndEnabled()) {
            effect->modifyMesh(tris);
            any = true;
        }
    return any;
}

bool Graphic::applyClip(DrawItem& item) const {
    auto clip = clipRect();
    if (!clip) return true;
    if (clip->w <= 0 || clip->h <= 0) return false;
    item.clipX = clip->x, item.clipY = clip->y, item.clipW = clip->w, item.clipH = clip->h;
    return true;
}

void Graphic::draw(RenderFrame& frame) const {
    scratch_.clear();
    populateMesh(scratch_);
    applyEffects(scratch_);
    if (scratch_.empty()) return;
    DrawItem item;
    item.space = Space::Canvas;
    if (!applyClip(item)) return;
    const bool tinted = !(tint == Color{});
    for (auto& v : scratch_)
        if (tinted) v.color = multiply(v.color, tint);
    item.mesh.vertices = scratch_;
    item.mesh.indices.resize(scratch_.size());
    for (uint32_t i = 0; i < item.mesh.indices.size(); ++i) item.mesh.indices[i] = i;
    frame.items.push_back(std::move(item));
}

}  // namespace engine

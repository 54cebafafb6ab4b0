/*
 * Builds the picture's triangles and caches them with the values they depend on. populateMesh()
 * goes through build() and, for Filled images, cut() only when that key differs.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/MeshClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShapes.h"

namespace engine {

void Image::setNativeSize() {
    if (auto* rt = rectTransform(); rt && sprite) rt->setSize(sprite->nativeSize);
}

void Image::populateMesh(std::vector<Vertex>& out) const {
    const UiRect r = rect();
    // Whatever build() or cut() reads from the image belongs in this key, or changing it would
    // leave the old mesh showing.
    const MeshKey key{r, color, sprite.get(), type, fillMethod, fillOrigin, fillClockwise, fillAmount};
    if (meshKey_ != key) {
        mesh_.clear();
        build(mesh_, r);
        meshKey_ = key;
    }
    out.insert(out.end(), mesh_.begin(), mesh_.end());
}

void Image::build(std::vector<Vertex>& out, const UiRect& r) const {
    size_t first = out.size();
    if (sprite && sprite->draw)
        sprite->draw(out, r, color);
    else if (!sprite)
        ui_shapes::quad(out, r, color);
    if (type != Type::Filled) return;
    // Cut on a separate copy so that vertices already in `out` stay whole.
    std::vector<Vertex> mine(out.begin() + long(first), out.end());
    cut(mine, r);
    out.resize(first);
    out.insert(out.end(), mine.begin(), mine.end());
}

void Image::cut(std::vector<Vertex>& tris, const UiRect& r) const {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount >= 1) return;
    if (amount <= 0) return tris.clear();
    if (fillMethod == FillMethod::Horizontal) {
        bool fromLeft = fillOrigin != OriginRight;
        // For x 100, width 200 and amount 0.25, the edge falls at 150 from the left or 250 from
        // the right.
        mesh_clip::horizontal(tris, fromLeft ? r.x + r.w * amount : r.right() - r.w * amount, fromLeft);
        return;
    }
    // Origins in degrees clockwise from straight up.
    static constexpr float originDeg[4] = {180, 90, 0, 270};
    float from = originDeg[std::clamp(fillOrigin, 0, 3)];
    // The sign gives the direction: amount 0.25 sweeps 90 degrees clockwise or -90 the other way.
    mesh_clip::radial(tris, r.center(), from, (fillClockwise ? 360.f : -360.f) * amount);
}

}  // namespace engine

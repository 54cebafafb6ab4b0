/*
 * Multiplies a two-colour gradient into vertex colours in place and leaves positions alone.
 * ModifyMesh hands the stream to ModifyVertices, which chooses by gradientMode between one
 * gradient over the whole stream and a fixed pattern repeated every four vertices. Both paths skip
 * vertices whose colour differs from the widget's unless overwriteAllColor is set. That reference
 * colour comes from the graphic found in onCreate.
 */
#include "game/effects/GradientText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

using engine::ColorF;
using engine::Vertex;

namespace {

ColorF mix(ColorF from, ColorF to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void recolor(Vertex& v, ColorF gradient) {
    v.color = (ColorF::from(v.color) * gradient).toBytes();
}

/// Exactly equal within float noise: the squared distance test colours use.
bool sameColor(ColorF a, ColorF b) {
    // Comparing the squared distance avoids a square root; the limit corresponds to a distance of
    // about 0.00001.
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace

void GradientText::onCreate() {
    targetGraphic = gameObject().getComponent<engine::Graphic>();
}

ColorF GradientText::widgetColor() const {
    // Without a graphic, vertices are compared with a default-constructed ColorF.
    return targetGraphic ? ColorF::from(targetGraphic->color) : ColorF{};
}

bool GradientText::CompareCarefully(ColorF a, ColorF b) {
    return std::abs(a.r - b.r) < 0.003f && std::abs(a.g - b.g) < 0.003f && std::abs(a.b - b.b) < 0.003f &&
           std::abs(a.a - b.a) < 0.003f;
}

void GradientText::ModifyMesh(std::vector<Vertex>& stream) {
    if (!isActiveAndEnabled()) return;
    ModifyVertices(stream);
}

void GradientText::ModifyVertices(std::vector<Vertex>& vertices) {
    // The active check is repeated because this method is public and can be called without
    // ModifyMesh. The empty check protects modifyGlobal, which dereferences the first, last and
    // extreme vertices.
    if (!isActiveAndEnabled() || vertices.empty()) return;
    if (gradientMode == GradientMode::Global)
        modifyGlobal(vertices);
    else
        modifyLocal(vertices);
}

void GradientText::modifyGlobal(std::vector<Vertex>& vertices) {
    // Global mode has no diagonal. The field itself is overwritten, so a later switch to Local
    // finds Vertical.
    if (gradientDir == GradientDir::DiagonalLeftToRight || gradientDir == GradientDir::DiagonalRightToLeft)
        gradientDir = GradientDir::Vertical;
    const bool vertical = gradientDir == GradientDir::Vertical;
    // Heights are measured upwards (the canvas's y points down), so the
    // highest vertex is the top of the gradient.
    auto coordinate = [vertical](const Vertex& v) { return vertical ? -v.position.y : v.position.x; };
    float low, high;
    if (vertical) {
        auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                            [&](auto& a, auto& b) { return coordinate(a) < coordinate(b); });
        low = coordinate(*lo), high = coordinate(*hi);
    } else {
        // Uses the first and last vertex in stream order, not the extremes, so topVertex falls on
        // the first. With the first at x = 0 and the last at 200, low is 200 and high is 0; x = 50
        // gives t = -150 / -200 = 0.75. The clamp below covers vertices lying outside that span.
        low = coordinate(vertices.back()), high = coordinate(vertices.front());
    }
    const ColorF own = widgetColor();
    for (auto& v : vertices) {
        if (!overwriteAllColor && !sameColor(ColorF::from(v.color), own)) continue;
        // A widget without extent takes the top colour throughout.
        float t = high != low ? std::clamp((coordinate(v) - low) / (high - low), 0.f, 1.f) : 1.f;
        recolor(v, mix(bottomVertex, topVertex, t));
    }
}

void GradientText::modifyLocal(std::vector<Vertex>& vertices) const {
    enum Pick { Top, Bottom, Middle };
    // The row is the direction and the column the vertex's place in its group of four, so the row
    // order must follow GradientDir's numbers. Vertex 6 under Vertical reads column 6 % 4 = 2,
    // Bottom.
    static constexpr Pick table[4][4] = {
        {Top, Top, Bottom, Bottom},     // Vertical
        {Top, Bottom, Bottom, Top},     // Horizontal
        {Top, Middle, Bottom, Middle},  // DiagonalLeftToRight
        {Middle, Top, Middle, Bottom},  // DiagonalRightToLeft
    };
    const ColorF middle{(topVertex.r + bottomVertex.r) / 2, (topVertex.g + bottomVertex.g) / 2,
                        (topVertex.b + bottomVertex.b) / 2, (topVertex.a + bottomVertex.a) / 2};
    const ColorF own = widgetColor();
    const auto& row = table[static_cast<int>(gradientDir)];
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!overwriteAllColor && !CompareCarefully(ColorF::from(vertices[i].color), own)) continue;
        Pick pick = row[i % 4];
        recolor(vertices[i], pick == Top ? topVertex : pick == Bottom ? bottomVertex : middle);
    }
}

}  // namespace game

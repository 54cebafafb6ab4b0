/*
 * Lays out a label, caches the result and turns it into text items of the frame. The public
 * queries and the drawing go through cachedLayout, which also picks the drawn size, so that size
 * is only valid once it has run. Without active mesh effects, draw adds one item for each placed
 * run. With them, the same layout becomes a stream of glyph quads, the effects change it, and
 * drawGlyphs reads positions and colours back from the quads by counting code points in the same
 * order.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/ColorF.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiShapes.h"

namespace engine {

namespace {

/// A text item of the frame with the space and clip of `base`.
DrawItem& addTextItem(RenderFrame& frame, const DrawItem& base) {
    DrawItem& item = frame.add();
    item.space = base.space;
    item.isText = true;
    item.clipX = base.clipX, item.clipY = base.clipY, item.clipW = base.clipW, item.clipH = base.clipH;
    return item;
}

// Averages the colours of the listed vertices as floats, so sums do not overflow a byte. The list
// must not be empty, as its size is the divisor.
ColorF mean(const Vertex* v, std::initializer_list<int> at) {
    ColorF sum{0, 0, 0, 0};
    for (int i : at) {
        ColorF c = ColorF::from(v[i].color);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
    }
    float n = float(at.size());
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

}  // namespace

const TextMeasure& Text::measure() const {
    auto* service = engine().service<TextMeasure>();
    return service ? *service : TextMeasure::fallback();
}

float Text::scale() const {
    const auto* service = engine().service<TextScale>();
    // A factor below 1 counts as 1, so scaling never takes text below its font size.
    return service ? std::max(service->factor, 1.f) : 1.f;
}

UiRect Text::spanRect(size_t from, size_t to) const {
    const TextMeasure& m = measure();
    const float drawn = drawnSize();
    const std::string_view all = text;
    // Offsets past the end are cut to the text's length. Positions come from the widths of
    // prefixes: with the fallback metrics, four letters at size 20 are 44 wide, so centred in a
    // 100 wide rectangle they start at 28, and byte 2 stands at 28 + 22 = 50.
    auto width = [&](size_t end) { return m.width(all.substr(0, std::min(end, all.size())), drawn, bold); };
    const UiRect r = rect();
    const float lineHeight = m.lineHeight(drawn) * lineSpacing;
    const float left = r.x + (r.w - width(all.size())) * alignFactor(alignment, false);
    const float top = r.y + (r.h - lineHeight) * alignFactor(alignment, true);
    return {left + width(from), top, width(to) - width(from), lineHeight};
}

std::vector<TextRun> Text::runs() const {
    if (richText) return parseRichText(text, color, bold);
    return {{text, color, bold}};
}

std::vector<PlacedRun> Text::layout() const {
    return cachedLayout();
}

namespace {

// Whether the letters of the runs lie inside `r`: across to half a pixel;
// down, a line's leading (its height beyond the letters' size) and a pixel
// more may stand out, shared between the top and the bottom of the block.
bool inside(const std::vector<PlacedRun>& placed, const UiRect& r, float size) {
    constexpr float slack = 0.5f, slackDown = 1;
    float top = r.y, bottom = r.y, leading = 0;
    for (const auto& p : placed) {
        if (p.x < r.x - slack || p.x + p.width > r.x + r.w + slack) return false;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + p.lineHeight);
        leading = std::max(leading, p.lineHeight - size);
    }
    const float spill = std::max(0.f, r.y - top) + std::max(0.f, bottom - (r.y + r.h));
    return spill <= leading + slackDown;
}

}  // namespace

std::vector<PlacedRun> Text::layoutAt(float size) const {
    return layoutText(runs(), rect(), {size, alignment, wrap, lineSpacing}, measure());
}

const std::vector<PlacedRun>& Text::cachedLayout() const {
    // Holds everything layoutAt reads, the measure's address included. A new field that affects
    // layout has to join the key, or a stale layout would be returned after it changes.
    LayoutKey key{text,      color,    rect(), fontSize, scale(),   lineSpacing,
                  alignment, richText, wrap,   bold,     &measure()};
    if (layoutKey_ != key) {
        // The largest of a few sizes from the scaled one down that fits;
        // the own size when none does.
        constexpr int steps = 4;
        // The own size is laid out first as the result to keep when no larger one fits. Font size
        // 20 at scale 2 then tries 40, 35, 30 and 25 and stops at the first that fits; scale 1
        // skips the loop.
        drawnSize_ = fontSize;
        layout_ = layoutAt(fontSize);
        for (int i = 0; i < steps && key.scale > 1; ++i) {
            const float size = fontSize * (key.scale - (key.scale - 1) * static_cast<float>(i) / steps);
            auto placed = layoutAt(size);
            if (!inside(placed, key.rect, size)) continue;
            drawnSize_ = size;
            layout_ = std::move(placed);
            break;
        }
        // Moved only here because the loop above still reads the key's scale and rectangle.
        layoutKey_ = std::move(key);
    }
    return layout_;
}

float Text::drawnSize() const {
    // Called for its side effect: it brings drawnSize_ up to date.
    cachedLayout();
    return drawnSize_;
}

bool Text::fits() const {
    const auto& placed = cachedLayout();
    return inside(placed, rect(), drawnSize_);
}

std::string Text::plainText() const {
    std::string out;
    for (auto& run : runs()) out += run.text;
    return out;
}

void Text::populateMesh(std::vector<Vertex>& out) const {
    const TextMeasure& m = measure();
    const float drawn = drawnSize();
    for (auto& placed : layout()) {
        float x = placed.x;
        std::string_view s = placed.run.text;
        // Emits six vertices for every code point, spaces included. drawGlyphs finds glyph q at
        // vertex 6 * q, so skipping any here would shift all later glyphs.
        for (size_t i = 0; i < s.size();) {
            size_t n = codePointLength(s.substr(i));
            float w = m.width(s.substr(i, n), drawn, placed.run.bold);
            ui_shapes::quad(out, {x, placed.y, w, placed.lineHeight}, placed.run.color);
            x += w, i += n;
        }
    }
}

void Text::draw(RenderFrame& frame) const {
    DrawItem base;
    base.space = Space::Canvas;
    base.isText = true;
    if (!applyClip(base)) return;
    const auto& placed = cachedLayout();
    const float drawn = drawnSize_;
    bool effects = false;
    for (auto& c : gameObject().components())
        if (auto* e = dynamic_cast<MeshEffect*>(c.get()); e && e->isActiveAndEnabled()) effects = true;
    if (effects) return drawGlyphs(frame, placed, base);
    for (auto& p : placed) {
        if (p.run.text.find_first_not_of(' ') == std::string::npos) continue;
        DrawItem& item = addTextItem(frame, base);
        item.text.text.assign(p.run.text);
        item.text.position = {p.x, p.y};
        item.text.size = drawn;
        // The tint is applied here and is not part of the layout key, so fading or state colours
        // do not force a new layout.
        item.text.color = multiply(p.run.color, tint);
        item.text.align = TextAlign::Left;
        item.text.bold = p.run.bold;
    }
}

void Text::drawGlyphs(RenderFrame& frame, const std::vector<PlacedRun>& placed, const DrawItem& base) const {
    const float drawn = drawnSize_;
    std::vector<Vertex> quads;
    populateMesh(quads);
    applyEffects(quads);
    UiRect r = rect();
    size_t q = 0;
    for (auto& p : placed) {
        std::string_view s = p.run.text;
        // q advances in the loop header, so skipped spaces still use up their quad and the pairing
        // holds.
        for (size_t i = 0; i < s.size(); ++q) {
            size_t n = codePointLength(s.substr(i));
            std::string glyph(s.substr(i, n));
            i += n;
            // A glyph whose quad lies beyond the end of the stream, as when an effect removed
            // triangles, is not drawn.
            if (6 * q + 6 > quads.size() || glyph == " ") continue;
            const Vertex* v = &quads[6 * q];
            // Upper and lower half of the glyph, each clipped to its band.
            Color upper = mean(v, {0, 1, 5}).toBytes(), lower = mean(v, {2, 3, 4}).toBytes();
            float top = v[0].position.y, mid = (v[0].position.y + v[2].position.y) * 0.5f;
            // Equal halves need one item; otherwise the whole glyph is added twice, each time
            // clipped to its own half.
            for (int half = 0; half < (upper == lower ? 1 : 2); ++half) {
                DrawItem& item = addTextItem(frame, base);
                item.text = {glyph,           v[0].position, drawn, multiply(half ? lower : upper, tint),
                             TextAlign::Left, p.run.bold};
                if (upper != lower) {
                    // The bands meet at the quad's middle and reach outwards so that strokes
                    // beyond the quad are kept. For a quad from 100 to 124 at size 20, the upper
                    // band covers 80 to 112 and the lower 112 to 152.
                    UiRect band{r.x - drawn, half ? mid : top - drawn, r.w + 2 * drawn,
                                half ? drawn * 2 : mid - top + drawn};
                    // The band replaces the item's clip, so an existing mask has to be intersected
                    // in or the glyph would show outside it.
                    if (base.clipW > 0)
                        band = band.intersect({base.clipX, base.clipY, base.clipW, base.clipH});
                    item.clipX = band.x, item.clipY = band.y, item.clipW = band.w, item.clipH = band.h;
                }
            }
        }
    }
}

}  // namespace engine

/*
 * Draws the item pictures from shapes and hands them out as shared sprites. Each public function
 * passes a name and a drawing lambda to cached(), which makes the sprite on the first request and
 * returns that one afterwards. On drawing, the lambdas for equipment, materials, scrolls and keys
 * lay down the tile first, then the silhouette through a Frame that maps unit-square coordinates
 * into the target rectangle. Equipment and scrolls add the rarity pips last, on top; the ruby has
 * no tile.
 */
#include "game/art/ItemIcon.h"

#include <algorithm>
#include <map>

#include "engine/ui/ColorF.h"
#include "engine/ui/UiShapes.h"

namespace game {
namespace {

namespace shapes = engine::ui_shapes;
using engine::Color;
using engine::UiRect;
using engine::Vec2;
using engine::Vertex;

// Lightens (k above 1) or darkens a colour and leaves its alpha alone. The clamp matters when
// lightening: 240 x 1.25 = 300 becomes 255 instead of going past what a byte holds.
Color scale(Color c, float k) {
    auto ch = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * k, 0.f, 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Color rarityColor(ItemColor rarity) {
    const auto rgba = itemColorRgba(rarity);
    return engine::ColorF{rgba[0], rgba[1], rgba[2], rgba[3]}.toBytes();
}

// The tile every icon stands on: a rounded dark face inside a frame of the
// rarity colour, lighter at the top.
void tile(std::vector<Vertex>& out, const UiRect& r, Color frame, Color tint) {
    const float radius = r.w * 0.16f;
    shapes::roundedRect(out, r, radius, engine::multiply(scale(frame, 1.25f), tint),
                        engine::multiply(scale(frame, 0.7f), tint));
    // The inset comes from the width on both axes, so the frame is equally thick on every side. At
    // 96 x 96 it is 6.72, and the corner radius drops from 15.36 outside to 10.75 inside.
    const float inset = r.w * 0.07f;
    shapes::roundedRect(out, {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, radius * 0.7f,
                        engine::multiply(Color{46, 50, 66, 255}, tint),
                        engine::multiply(Color{22, 24, 34, 255}, tint));
}

// The rarity told by shape as well as colour: one pip per rank (Common one,
// Legendary six) in a row from the tile's top right corner leftwards (the
// cells write the upgrade level at the foot and the equipped mark at the
// top left), white on a dark rim so they read on every frame colour.
void rarityPips(std::vector<Vertex>& out, const UiRect& r, ItemColor rarity, Color tint) {
    // Relies on the ranks being numbered from 0 without gaps. Six pips reach leftwards to 0.85 - 5
    // x 0.11 = 0.30 of the width.
    const int pips = static_cast<int>(rarity) + 1;
    // White discs of radius 0.045, set 0.11 apart, stay 0.02 clear of each other, while their dark
    // rims (0.065) overlap. With a larger radius the next rim would cut into the white disc before
    // it.
    const float step = r.w * 0.11f, radius = r.w * 0.045f;
    const float y = r.y + r.h * 0.15f;
    const float last = r.x + r.w * 0.85f;
    for (int i = 0; i < pips; ++i) {
        const Vec2 at{last - step * static_cast<float>(i), y};
        shapes::circle(out, at, radius * 1.45f, engine::multiply(Color{20, 22, 30, 255}, tint));
        shapes::circle(out, at, radius, engine::multiply(Color{250, 250, 250, 255}, tint));
    }
}

// Point (u, v) of the unit square mapped into the tile's picture area.
struct Frame {
    UiRect r;
    Vec2 at(float u, float v) const { return {r.x + r.w * u, r.y + r.h * v}; }
    UiRect box(float u, float v, float w, float h) const {
        return {r.x + r.w * u, r.y + r.h * v, r.w * w, r.h * h};
    }
    // Lengths such as radii and stroke widths follow the width alone, so a circle stays a circle
    // even when the rectangle is not square.
    float size(float s) const { return r.w * s; }
};

void armor(std::vector<Vertex>& out, const Frame& f, Color hi, Color lo) {
    shapes::circle(out, f.at(0.28f, 0.32f), f.size(0.11f), hi);
    shapes::circle(out, f.at(0.72f, 0.32f), f.size(0.11f), hi);
    shapes::roundedRect(out, f.box(0.27f, 0.25f, 0.46f, 0.52f), f.size(0.1f), hi, lo);
    shapes::line(out, f.at(0.5f, 0.3f), f.at(0.5f, 0.74f), f.size(0.035f), scale(lo, 0.6f));
}

void ring(std::vector<Vertex>& out, const Frame& f, Color hi, Color lo) {
    // The band's top edge lies at 0.58 - 0.24 = 0.34, so the gem centred at 0.33 sits right on it;
    // the thin ring drawn last covers the gem's rim as its setting.
    shapes::ring(out, f.at(0.5f, 0.58f), f.size(0.24f), f.size(0.16f), hi);
    shapes::circle(out, f.at(0.5f, 0.33f), f.size(0.1f), Color{120, 220, 255, 255});
    shapes::ring(out, f.at(0.5f, 0.33f), f.size(0.11f), f.size(0.085f), lo);
}

void glove(std::vector<Vertex>& out, const Frame& f, Color hi, Color lo) {
    for (int i = 0; i < 4; ++i) {
        const float u = 0.34f + 0.1f * i;
        // The outer two fingers start 0.05 lower and look shorter. All four run down to 0.5, past
        // the palm's top at 0.45, so the palm drawn afterwards hides their ends.
        shapes::line(out, f.at(u, 0.22f + (i == 0 || i == 3 ? 0.05f : 0)), f.at(u, 0.5f), f.size(0.075f), hi);
    }
    shapes::line(out, f.at(0.27f, 0.45f), f.at(0.18f, 0.6f), f.size(0.08f), hi);
    shapes::roundedRect(out, f.box(0.26f, 0.45f, 0.46f, 0.3f), f.size(0.08f), hi, lo);
    shapes::quad(out, f.box(0.3f, 0.73f, 0.38f, 0.07f), scale(lo, 0.7f));
}

void amulet(std::vector<Vertex>& out, const Frame& f, Color hi, Color lo) {
    shapes::line(out, f.at(0.25f, 0.2f), f.at(0.5f, 0.55f), f.size(0.03f), lo);
    shapes::line(out, f.at(0.75f, 0.2f), f.at(0.5f, 0.55f), f.size(0.03f), lo);
    // The pendant spans 0.46 to 0.78 in height and so hides the point at 0.55 where the two chain
    // lines meet.
    shapes::circle(out, f.at(0.5f, 0.62f), f.size(0.16f), hi);
    shapes::circle(out, f.at(0.5f, 0.62f), f.size(0.08f), Color{255, 90, 120, 255});
}

void pants(std::vector<Vertex>& out, const Frame& f, Color hi, Color lo) {
    shapes::quad(out, f.box(0.27f, 0.22f, 0.46f, 0.1f), scale(lo, 0.8f));
    shapes::roundedRect(out, f.box(0.27f, 0.3f, 0.2f, 0.5f), f.size(0.05f), hi, lo);
    shapes::roundedRect(out, f.box(0.53f, 0.3f, 0.2f, 0.5f), f.size(0.05f), hi, lo);
    // Joins the two legs at the hip: it spans the gap between 0.47 and 0.53 and squares off their
    // rounded tops.
    shapes::quad(out, f.box(0.27f, 0.3f, 0.46f, 0.12f), hi, scale(hi, 0.9f));
}

void shoe(std::vector<Vertex>& out, const Frame& f, Color hi, Color lo) {
    shapes::roundedRect(out, f.box(0.3f, 0.2f, 0.24f, 0.45f), f.size(0.06f), hi, lo);
    shapes::roundedRect(out, f.box(0.3f, 0.55f, 0.44f, 0.2f), f.size(0.09f), hi, lo);
    shapes::quad(out, f.box(0.3f, 0.72f, 0.44f, 0.05f), scale(lo, 0.5f));
}

// One map serves all the icon functions, so a name must be unique among them and carry every value
// that changes the picture. For a known name the new `draw` and `nativeSize` are ignored.
engine::SpriteRef cached(const std::string& name, engine::Sprite::Draw draw, Vec2 nativeSize = {96, 96}) {
    static std::map<std::string, engine::SpriteRef> sprites;
    auto& slot = sprites[name];
    if (!slot) slot = engine::makeSprite(name, nativeSize, std::move(draw));
    return slot;
}

}  // namespace

engine::SpriteRef equipmentIcon(MainItemType slot, ItemColor rarity) {
    const std::string name =
        "icon-" + mainItemTypeNames()[static_cast<int>(slot)] + "-" + itemColorCodeName(rarity);
    return cached(name, [slot, rarity](std::vector<Vertex>& out, const UiRect& r, Color tint) {
        const Color frame = rarityColor(rarity);
        tile(out, r, frame, tint);
        // Steel lifted toward the rarity colour: rarer pieces gleam more.
        const float share = 0.15f + 0.1f * static_cast<int>(rarity);
        // The share runs from 0.15 for rank 0 to 0.65 for rank 5, so even the rarest piece keeps
        // some steel and the plainest already shows a trace of its frame.
        const Color metal = engine::ColorF::from(Color{200, 206, 218, 255})
                                .lerp(engine::ColorF::from(frame), share)
                                .toBytes();
        const Color hi = engine::multiply(scale(metal, 1.1f), tint),
                    lo = engine::multiply(scale(metal, 0.62f), tint);
        const Frame f{r};
        // A slot without a case here would show the tile and pips with no silhouette.
        switch (slot) {
            case MainItemType::ARMOR:
                armor(out, f, hi, lo);
                break;
            case MainItemType::RING:
                ring(out, f, hi, lo);
                break;
            case MainItemType::GLOVER:
                glove(out, f, hi, lo);
                break;
            case MainItemType::AMULET:
                amulet(out, f, hi, lo);
                break;
            case MainItemType::PANTS:
                pants(out, f, hi, lo);
                break;
            case MainItemType::SHOE:
                shoe(out, f, hi, lo);
                break;
        }
        rarityPips(out, r, rarity, tint);
    });
}

engine::SpriteRef materialIcon(int materialId) {
    return cached("icon-material-" + std::to_string(materialId), [materialId](std::vector<Vertex>& out,
                                                                              const UiRect& r, Color tint) {
        // Twelve hues around the colour wheel, so each material reads apart.
        static const Color hues[12] = {{230, 80, 70, 255},   {240, 150, 60, 255},  {235, 210, 70, 255},
                                       {150, 220, 80, 255},  {70, 200, 120, 255},  {70, 210, 200, 255},
                                       {80, 160, 240, 255},  {110, 110, 240, 255}, {170, 100, 235, 255},
                                       {225, 100, 200, 255}, {200, 200, 210, 255}, {140, 110, 80, 255}};
        // Ids count from 1 and the table from 0: id 1 takes the first hue, 12 the last. Ids
        // outside that range take the nearest end.
        const Color gem = hues[std::clamp(materialId - 1, 0, 11)];
        tile(out, r, Color{120, 126, 140, 255}, tint);
        const Frame f{r};
        shapes::pie(out, f.at(0.5f, 0.55f), f.size(0.28f), 0, 360, engine::multiply(scale(gem, 0.7f), tint));
        shapes::pie(out, f.at(0.5f, 0.55f), f.size(0.28f), 300, 120,
                    engine::multiply(scale(gem, 1.2f), tint));
        shapes::circle(out, f.at(0.42f, 0.45f), f.size(0.06f),
                       engine::multiply(Color{255, 255, 255, 200}, tint));
    });
}

engine::SpriteRef scrollIcon(ItemColor rarity) {
    return cached("icon-scroll-" + itemColorCodeName(rarity), [rarity](std::vector<Vertex>& out,
                                                                       const UiRect& r, Color tint) {
        tile(out, r, rarityColor(rarity), tint);
        const Frame f{r};
        const Color paper = engine::multiply(Color{236, 220, 180, 255}, tint);
        shapes::quad(out, f.box(0.28f, 0.26f, 0.44f, 0.48f), paper,
                     engine::multiply(Color{205, 185, 140, 255}, tint));
        shapes::circle(out, f.at(0.28f, 0.26f), f.size(0.07f),
                       engine::multiply(Color{180, 150, 100, 255}, tint));
        shapes::circle(out, f.at(0.72f, 0.74f), f.size(0.07f),
                       engine::multiply(Color{180, 150, 100, 255}, tint));
        for (int i = 0; i < 3; ++i)
            shapes::line(out, f.at(0.36f, 0.38f + 0.1f * i), f.at(0.64f, 0.38f + 0.1f * i), f.size(0.025f),
                         engine::multiply(scale(rarityColor(rarity), 0.6f), tint));
        rarityPips(out, r, rarity, tint);
    });
}

engine::SpriteRef keyIcon(int kind) {
    return cached(
        "icon-key-" + std::to_string(kind), [kind](std::vector<Vertex>& out, const UiRect& r, Color tint) {
            static const Color metals[4] = {
                {200, 205, 215, 255}, {240, 200, 80, 255}, {230, 70, 90, 255}, {130, 220, 250, 255}};
            const Color metal = engine::multiply(metals[std::clamp(kind, 0, 3)], tint);
            // The tile gets the plain metal colour, not `metal`, because it multiplies by the tint
            // itself; otherwise the frame would be tinted twice.
            tile(out, r, metals[std::clamp(kind, 0, 3)], tint);
            const Frame f{r};
            shapes::ring(out, f.at(0.36f, 0.38f), f.size(0.14f), f.size(0.07f), metal);
            // The shaft begins inside the ring's band (0.127 from its centre, between 0.07 and
            // 0.14), so the two join without a gap. Both teeth start on the shaft's line and stand
            // at right angles to it.
            shapes::line(out, f.at(0.45f, 0.47f), f.at(0.72f, 0.74f), f.size(0.07f), metal);
            shapes::line(out, f.at(0.62f, 0.64f), f.at(0.7f, 0.56f), f.size(0.06f), metal);
            shapes::line(out, f.at(0.69f, 0.71f), f.at(0.77f, 0.63f), f.size(0.06f), metal);
        });
}

engine::SpriteRef rubyIcon() {
    return cached("icon-ruby",
                  [](std::vector<Vertex>& out, const UiRect& r, Color tint) {
                      // With no tile around it, the gem can fill more of the square: radius 0.44
                      // against the 0.28 of a material's gem.
                      const Frame f{r};
                      const Color red{225, 40, 80, 255};
                      // A cut gem: a dark crown over a bright pavilion, and a glint.
                      shapes::pie(out, f.at(0.5f, 0.5f), f.size(0.44f), 0, 360,
                                  engine::multiply(scale(red, 0.65f), tint));
                      shapes::pie(out, f.at(0.5f, 0.5f), f.size(0.44f), 300, 120,
                                  engine::multiply(scale(red, 1.15f), tint));
                      shapes::circle(out, f.at(0.38f, 0.36f), f.size(0.09f),
                                     engine::multiply(Color{255, 255, 255, 210}, tint));
                  },
                  {48, 48});
}

}  // namespace game

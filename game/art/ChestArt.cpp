/*
 * Builds chest and market pictures as sprites that are drawn from shapes into a vertex list. A
 * public function asks once() for a sprite by name; the first request creates it around a drawing
 * lambda, and later requests get the same one. When drawn, the lambda receives a target rectangle
 * and a tint, and the helpers place their shapes as fractions of that rectangle, so a picture
 * scales with it. Later shapes lie over earlier ones, which makes the order of the calls part of
 * the picture.
 */
#include "game/art/ChestArt.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/ui/ColorF.h"
#include "engine/ui/UiShapes.h"

namespace game {
namespace {

namespace shapes = engine::ui_shapes;
using engine::Color;
using engine::UiRect;
using engine::Vertex;

struct Look {
    Color wood, woodDark, trim, gem;
};

// A kind out of range is clamped to the nearest entry: -1 gives the first look, 7 the last. The
// table is static, which keeps the returned reference valid after the call.
const Look& look(int kind) {
    static const std::array<Look, 4> looks = {{
        {{150, 96, 58, 255}, {96, 58, 34, 255}, {205, 210, 222, 255}, {170, 220, 255, 255}},
        {{166, 70, 48, 255}, {104, 40, 28, 255}, {246, 200, 72, 255}, {255, 236, 140, 255}},
        {{58, 78, 150, 255}, {30, 40, 96, 255}, {150, 230, 255, 255}, {230, 250, 255, 255}},
        {{92, 34, 112, 255}, {50, 16, 66, 255}, {255, 120, 70, 255}, {255, 70, 90, 255}},
    }};
    return looks[static_cast<size_t>(std::clamp(kind, 0, 3))];
}

Color tinted(Color c, Color tint) {
    return engine::multiply(c, tint);
}

// Cuts a sub-rectangle out of `r` by fractions of its size: u and v place the top left corner, w
// and h give the extent. On a 160 x 100 box at the origin, (0.41, 0.02, 0.18, 0.46) becomes x
// 65.6, y 2, width 28.8, height 46.
UiRect part(const UiRect& r, float u, float v, float w, float h) {
    return {r.x + r.w * u, r.y + r.h * v, r.w * w, r.h * h};
}

// A plank face with a trim band round it and metal straps.
void body(std::vector<Vertex>& out, const UiRect& r, const Look& l, Color tint) {
    shapes::roundedRect(out, r, r.h * 0.1f, tinted(l.trim, tint), tinted(l.woodDark, tint));
    shapes::roundedRect(out, part(r, 0.05f, 0.08f, 0.9f, 0.84f), r.h * 0.06f, tinted(l.wood, tint),
                        tinted(l.woodDark, tint));
    // The straps mirror each other about the middle (0.20 to 0.26 and 0.74 to 0.80). lid() uses
    // the same two positions, so the straps line up when lid and box are equally wide; change both
    // together.
    for (float u : {0.2f, 0.74f}) shapes::quad(out, part(r, u, 0, 0.06f, 1), tinted(l.trim, tint));
    // The lock plate and its keyhole.
    shapes::roundedRect(out, part(r, 0.41f, 0.02f, 0.18f, 0.46f), r.h * 0.06f, tinted(l.trim, tint),
                        tinted(l.trim, tint));
    shapes::circle(out, {r.x + r.w * 0.5f, r.y + r.h * 0.2f}, r.h * 0.06f, tinted(l.woodDark, tint));
    shapes::quad(out, part(r, 0.49f, 0.22f, 0.02f, 0.14f), tinted(l.woodDark, tint));
}

// A rounded top with the same straps and a gem in the middle.
void lid(std::vector<Vertex>& out, const UiRect& r, const Look& l, Color tint) {
    shapes::roundedRect(out, r, r.h * 0.45f, tinted(l.trim, tint), tinted(l.woodDark, tint));
    shapes::roundedRect(out, part(r, 0.05f, 0.12f, 0.9f, 0.8f), r.h * 0.4f, tinted(l.wood, tint),
                        tinted(l.woodDark, tint));
    for (float u : {0.2f, 0.74f}) shapes::quad(out, part(r, u, 0.04f, 0.06f, 0.96f), tinted(l.trim, tint));
    shapes::circle(out, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, r.h * 0.2f, tinted(l.trim, tint));
    shapes::circle(out, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, r.h * 0.13f, tinted(l.gem, tint));
}

// The dark tile a market icon stands on.
void tile(std::vector<Vertex>& out, const UiRect& r, Color frame, Color tint) {
    shapes::roundedRect(out, r, r.w * 0.16f, tinted(frame, tint), tinted(frame, tint));
    shapes::roundedRect(out, part(r, 0.07f, 0.07f, 0.86f, 0.86f), r.w * 0.11f,
                        tinted({46, 50, 66, 255}, tint), tinted({22, 24, 34, 255}, tint));
}

// Each picture is made once and shared.
engine::SpriteRef once(const std::string& name, engine::Vec2 size, engine::Sprite::Draw draw) {
    static std::map<std::string, engine::SpriteRef> sprites;
    // The name is the only key: a `draw` passed with a name already in the map is dropped. A name
    // must therefore carry whatever its lambda captures, as the chests do with their kind.
    auto& sprite = sprites[name];
    if (!sprite) sprite = engine::makeSprite(name, size, std::move(draw));
    return sprite;
}

}  // namespace

engine::SpriteRef chestBody(int kind) {
    return once(
        "chest-body-" + std::to_string(kind), {160, 100},
        [kind](std::vector<Vertex>& out, const UiRect& r, Color tint) { body(out, r, look(kind), tint); });
}

engine::SpriteRef chestLid(int kind) {
    return once(
        "chest-lid-" + std::to_string(kind), {160, 60},
        [kind](std::vector<Vertex>& out, const UiRect& r, Color tint) { lid(out, r, look(kind), tint); });
}

engine::SpriteRef goldIcon() {
    return once("market-gold", {96, 96}, [](std::vector<Vertex>& out, const UiRect& r, Color tint) {
        tile(out, r, {250, 200, 60, 255}, tint);
        // The first element spells out its pair type so that the list's type can be deduced from
        // it. The upper coin comes last and overlaps the two below.
        for (auto [u, v] : {std::pair{0.38f, 0.6f}, {0.62f, 0.6f}, {0.5f, 0.4f}}) {
            shapes::circle(out, {r.x + r.w * u, r.y + r.h * v}, r.w * 0.17f,
                           tinted({200, 140, 30, 255}, tint));
            shapes::circle(out, {r.x + r.w * u, r.y + r.h * v}, r.w * 0.13f,
                           tinted({255, 214, 80, 255}, tint));
        }
    });
}

engine::SpriteRef skipIcon() {
    return once("market-skip", {96, 96}, [](std::vector<Vertex>& out, const UiRect& r, Color tint) {
        tile(out, r, {150, 120, 240, 255}, tint);
        shapes::roundedRect(out, part(r, 0.2f, 0.3f, 0.6f, 0.4f), r.w * 0.05f,
                            tinted({190, 170, 255, 255}, tint), tinted({120, 90, 220, 255}, tint));
        // Two forward arrows: the level passed without a fight.
        for (float u : {0.34f, 0.5f}) {
            shapes::line(out, {r.x + r.w * u, r.y + r.h * 0.38f}, {r.x + r.w * (u + 0.1f), r.y + r.h * 0.5f},
                         r.w * 0.05f, tinted({40, 30, 90, 255}, tint));
            shapes::line(out, {r.x + r.w * (u + 0.1f), r.y + r.h * 0.5f}, {r.x + r.w * u, r.y + r.h * 0.62f},
                         r.w * 0.05f, tinted({40, 30, 90, 255}, tint));
        }
    });
}

engine::SpriteRef energyIcon() {
    return once("market-energy", {96, 96}, [](std::vector<Vertex>& out, const UiRect& r, Color tint) {
        tile(out, r, {90, 220, 120, 255}, tint);
        const Color bolt = tinted({150, 255, 150, 255}, tint);
        auto at = [&r](float u, float v) { return engine::Vec2{r.x + r.w * u, r.y + r.h * v}; };
        shapes::line(out, at(0.58f, 0.18f), at(0.38f, 0.52f), r.w * 0.1f, bolt);
        // The crossbar reaches 0.02 past the ends of both slanted strokes, which covers the
        // corners where they meet.
        shapes::line(out, at(0.36f, 0.52f), at(0.64f, 0.48f), r.w * 0.1f, bolt);
        shapes::line(out, at(0.62f, 0.48f), at(0.42f, 0.82f), r.w * 0.1f, bolt);
    });
}

}  // namespace game

/*
 * Draws skill pictures as round medallions and shares one sprite per picture path. A table links
 * each known path to an emblem function and a warm or cool flag; skillIcon() looks the path up,
 * copies the entry into the drawing lambda and keeps the finished sprite. When the lambda runs, it
 * wraps the vertex list, rectangle and tint in a Pen and lays down the rim, the face and then the
 * emblem. Emblem functions work in unit-square coordinates with untinted colours and leave scaling
 * and tinting to the Pen.
 */
#include "game/art/SkillIcon.h"

#include <functional>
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

/// The emblem's drawing area: (u, v) in the unit square of the picture.
struct Pen {
    // The list and the rectangle are held by reference, so a Pen must not outlive the drawing call
    // it was made for.
    std::vector<Vertex>& out;
    const UiRect& r;
    Color tint;

    Vec2 at(float u, float v) const { return {r.x + r.w * u, r.y + r.h * v}; }
    float size(float s) const { return r.w * s; }
    // Each drawing method of Pen applies this once. Emblems must pass plain colours, since one
    // already tinted would be multiplied twice.
    Color c(Color color) const { return engine::multiply(color, tint); }

    void line(float u0, float v0, float u1, float v1, float width, Color color) const {
        shapes::line(out, at(u0, v0), at(u1, v1), size(width), c(color));
    }
    void disc(float u, float v, float radius, Color color) const {
        shapes::circle(out, at(u, v), size(radius), c(color));
    }
    void band(float u, float v, float outer, float inner, Color color) const {
        shapes::ring(out, at(u, v), size(outer), size(inner), c(color));
    }
    // Corners are unit-square points, mapped here. Vertices go straight into the list, three to a
    // triangle.
    void triangle(Vec2 a, Vec2 b, Vec2 d, Color color) const {
        const Color k = c(color);
        out.push_back({at(a.x, a.y), k});
        out.push_back({at(b.x, b.y), k});
        out.push_back({at(d.x, d.y), k});
    }
};

const Color white{250, 246, 236, 255};
const Color steel{214, 220, 232, 255};
const Color gold{255, 210, 70, 255};
const Color red{236, 80, 72, 255};
const Color green{110, 220, 120, 255};
const Color sky{120, 200, 255, 255};

void sword(const Pen& p) {
    p.line(0.3f, 0.72f, 0.7f, 0.28f, 0.07f, steel);
    // The guard crosses the blade near (0.38, 0.64), roughly at a right angle.
    p.line(0.3f, 0.56f, 0.46f, 0.72f, 0.06f, gold);
    p.line(0.24f, 0.78f, 0.33f, 0.69f, 0.07f, Color{140, 90, 50, 255});
}

void whirl(const Pen& p) {
    // The bars shrink to form a funnel: they span 0.3 to 0.72, 0.35 to 0.65 and 0.4 to 0.58, with
    // widths 0.07, 0.058 and 0.046. The stroke after the loop is the tail.
    for (int i = 0; i < 3; ++i)
        p.line(0.3f + 0.05f * i, 0.32f + 0.16f * i, 0.72f - 0.07f * i, 0.32f + 0.16f * i, 0.07f - 0.012f * i,
               white);
    p.line(0.44f, 0.66f, 0.5f, 0.78f, 0.05f, white);
}

void fist(const Pen& p) {
    p.disc(0.46f, 0.52f, 0.17f, Color{250, 200, 150, 255});
    for (int i = 0; i < 3; ++i) p.line(0.66f, 0.38f + 0.12f * i, 0.8f, 0.38f + 0.12f * i, 0.035f, white);
    p.line(0.2f, 0.5f, 0.28f, 0.5f, 0.04f, white);
}

void arrows(const Pen& p) {
    for (int i = 0; i < 3; ++i) {
        const float v = 0.34f + 0.16f * i;
        p.line(0.24f, v, 0.66f, v, 0.04f, white);
        // The head starts at 0.64, just before the shaft ends at 0.66, so no seam shows between
        // them.
        p.triangle({0.64f, v - 0.07f}, {0.78f, v}, {0.64f, v + 0.07f}, sky);
    }
}

void sun(const Pen& p) {
    for (int i = 0; i < 8; ++i) {
        const Vec2 d = shapes::direction(45.f * static_cast<float>(i));
        // Rays run from 0.2 to 0.32 off the centre, one every 45 degrees, and start outside the
        // disc of radius 0.15 so that they stand apart from it.
        p.line(0.5f + d.x * 0.2f, 0.5f + d.y * 0.2f, 0.5f + d.x * 0.32f, 0.5f + d.y * 0.32f, 0.05f, gold);
    }
    p.disc(0.5f, 0.5f, 0.15f, Color{255, 236, 140, 255});
}

void orb(const Pen& p) {
    p.band(0.5f, 0.5f, 0.3f, 0.25f, Color{200, 160, 255, 255});
    p.disc(0.5f, 0.5f, 0.18f, Color{170, 110, 250, 255});
    p.disc(0.44f, 0.44f, 0.06f, white);
}

void paw(const Pen& p) {
    p.disc(0.5f, 0.6f, 0.14f, white);
    const float toes[4][2] = {{0.3f, 0.44f}, {0.42f, 0.32f}, {0.58f, 0.32f}, {0.7f, 0.44f}};
    for (const auto& t : toes) p.disc(t[0], t[1], 0.065f, white);
}

void heart(const Pen& p) {
    p.disc(0.39f, 0.42f, 0.13f, red);
    p.disc(0.61f, 0.42f, 0.13f, red);
    // The triangle's upper edge, 0.27 to 0.73, nearly meets the outer sides of both discs at that
    // height, which keeps the outline smooth.
    p.triangle({0.27f, 0.48f}, {0.73f, 0.48f}, {0.5f, 0.76f}, red);
}

void shield(const Pen& p) {
    // The first two triangles form a rectangle split along its diagonal; the third adds the point
    // below it.
    p.triangle({0.28f, 0.26f}, {0.72f, 0.26f}, {0.72f, 0.52f}, steel);
    p.triangle({0.28f, 0.26f}, {0.72f, 0.52f}, {0.28f, 0.52f}, steel);
    p.triangle({0.28f, 0.52f}, {0.72f, 0.52f}, {0.5f, 0.8f}, steel);
    p.line(0.5f, 0.3f, 0.5f, 0.7f, 0.05f, Color{120, 130, 150, 255});
}

void flame(const Pen& p) {
    p.triangle({0.3f, 0.62f}, {0.5f, 0.18f}, {0.7f, 0.62f}, Color{255, 140, 50, 255});
    // The disc is centred on the triangle's base and its radius is half the base's length, so the
    // two outlines meet at the base corners.
    p.disc(0.5f, 0.62f, 0.2f, Color{255, 140, 50, 255});
    p.disc(0.5f, 0.66f, 0.11f, gold);
}

void wings(const Pen& p) {
    for (int i = 0; i < 3; ++i) {
        // Each chevron is 0.14 wide at a step of 0.16, so the three stay separate and the last
        // ends at 0.76.
        const float u = 0.3f + 0.16f * i;
        p.line(u, 0.3f, u + 0.14f, 0.5f, 0.05f, white);
        p.line(u + 0.14f, 0.5f, u, 0.7f, 0.05f, white);
    }
}

void thorns(const Pen& p) {
    p.band(0.5f, 0.5f, 0.2f, 0.13f, green);
    for (int i = 0; i < 6; ++i) {
        const float deg = 60.f * static_cast<float>(i);
        const Vec2 a = shapes::direction(deg - 12), b = shapes::direction(deg),
                   d = shapes::direction(deg + 12);
        // The spike's base lies at 0.19, inside the band's outer radius of 0.2, so it grows out of
        // the ring without a gap. It spans 24 degrees and its tip reaches 0.34.
        p.triangle({0.5f + a.x * 0.19f, 0.5f + a.y * 0.19f}, {0.5f + b.x * 0.34f, 0.5f + b.y * 0.34f},
                   {0.5f + d.x * 0.19f, 0.5f + d.y * 0.19f}, green);
    }
}

void cross(const Pen& p) {
    p.line(0.5f, 0.26f, 0.5f, 0.74f, 0.15f, green);
    p.line(0.26f, 0.5f, 0.74f, 0.5f, 0.15f, green);
}

void coin(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.26f, gold);
    p.band(0.5f, 0.5f, 0.2f, 0.16f, Color{200, 150, 40, 255});
    p.line(0.5f, 0.38f, 0.5f, 0.62f, 0.06f, Color{200, 150, 40, 255});
}

void gem(const Pen& p) {
    p.triangle({0.28f, 0.42f}, {0.72f, 0.42f}, {0.5f, 0.78f}, Color{90, 220, 200, 255});
    p.triangle({0.36f, 0.26f}, {0.64f, 0.26f}, {0.72f, 0.42f}, Color{160, 250, 230, 255});
    p.triangle({0.36f, 0.26f}, {0.72f, 0.42f}, {0.28f, 0.42f}, Color{160, 250, 230, 255});
}

void book(const Pen& p) {
    // Each page is a four-sided shape cut into two triangles, and both pages share the spine at
    // 0.5. The darker right page sets them apart.
    p.triangle({0.24f, 0.3f}, {0.5f, 0.36f}, {0.5f, 0.74f}, white);
    p.triangle({0.24f, 0.3f}, {0.5f, 0.74f}, {0.24f, 0.68f}, white);
    p.triangle({0.76f, 0.3f}, {0.5f, 0.36f}, {0.5f, 0.74f}, Color{220, 214, 200, 255});
    p.triangle({0.76f, 0.3f}, {0.5f, 0.74f}, {0.76f, 0.68f}, Color{220, 214, 200, 255});
}

void star(const Pen& p) {
    for (int i = 0; i < 5; ++i) {
        // Inner corners lie 36 degrees either side of a tip, halfway to the next one. The right
        // corner of one point is thus the left corner of the following point, and the five parts
        // close without gaps.
        const float deg = 72.f * static_cast<float>(i);
        const Vec2 tip = shapes::direction(deg), l = shapes::direction(deg - 36),
                   r = shapes::direction(deg + 36);
        p.triangle({0.5f + l.x * 0.13f, 0.52f + l.y * 0.13f}, {0.5f + tip.x * 0.3f, 0.52f + tip.y * 0.3f},
                   {0.5f + r.x * 0.13f, 0.52f + r.y * 0.13f}, gold);
        // Fills the wedge between the centre and the spike's base; without it the star would have
        // a hole.
        p.triangle({0.5f, 0.52f}, {0.5f + l.x * 0.13f, 0.52f + l.y * 0.13f},
                   {0.5f + r.x * 0.13f, 0.52f + r.y * 0.13f}, gold);
    }
}

struct Emblem {
    void (*draw)(const Pen&);
    bool attack;  // warm medallion for attacks, cool for bonuses
};

// Keys must match the requested path exactly, folder and extension included. A skill whose path is
// missing here still gets a picture, the star.
const std::map<std::string, Emblem>& emblems() {
    static const std::map<std::string, Emblem> table = {
        {"skills/normal-atk.png", {sword, true}},  {"skills/tornado.png", {whirl, true}},
        {"skills/fast-punch.png", {fist, true}},   {"skills/fast-shoot.png", {arrows, true}},
        {"skills/solray.png", {sun, true}},        {"skills/novaorb.png", {orb, true}},
        {"skills/summon.png", {paw, true}},        {"skills/add-hp.png", {heart, false}},
        {"skills/add-def.png", {shield, false}},   {"skills/add-atk.png", {flame, false}},
        {"skills/add-speed.png", {wings, false}},  {"skills/return-damage.png", {thorns, false}},
        {"skills/restore-hp.png", {cross, false}}, {"skills/add-gold.png", {coin, false}},
        {"skills/add-mat.png", {gem, false}},      {"skills/add-exp.png", {book, false}},
    };
    return table;
}

}  // namespace

engine::SpriteRef skillIcon(const std::string& icon) {
    static std::map<std::string, engine::SpriteRef> made;
    // A new path gets an empty entry, filled below through this reference. Unknown paths are kept
    // too, each with its own star sprite.
    auto& sprite = made[icon];
    if (sprite) return sprite;
    const auto found = emblems().find(icon);
    const Emblem emblem = found != emblems().end() ? found->second : Emblem{star, false};
    // The emblem is captured by value, so the sprite doesn't depend on the local variable after
    // this function returns.
    sprite = engine::makeSprite(
        "skill:" + icon, {96, 96}, [emblem](std::vector<Vertex>& out, const UiRect& r, Color tint) {
            const Pen p{out, r, tint};
            const Color rim = emblem.attack ? Color{236, 150, 60, 255} : Color{70, 190, 200, 255};
            const Color face = emblem.attack ? Color{120, 48, 40, 255} : Color{30, 78, 100, 255};
            // The rim's disc fills the whole width and the face covers all but its outer 0.07,
            // about 6.7 units at the native 96.
            p.disc(0.5f, 0.5f, 0.5f, rim);
            p.disc(0.5f, 0.5f, 0.43f, face);
            emblem.draw(p);
        });
    return sprite;
}

}  // namespace game

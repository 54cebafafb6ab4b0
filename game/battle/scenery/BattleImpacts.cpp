/*
 * Keeps a fixed ring of timed impacts and turns the live ones into triangles. Adding an impact
 * just writes its kind, place and start time; nothing is updated from frame to frame. When
 * drawing, the age divided by the kind's length gives a progress p from 0 to 1, and the drawing
 * helpers derive size, spread and fade from p alone. Both draw and showing judge life from the
 * same stamps and lengths.
 */
#include "game/battle/scenery/BattleImpacts.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/art/SceneryPainter.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

/// `rays` thin triangles from `at`, `length` long, turned by `turn` radians.
void rays(scenery::Triangles& out, Vec2 at, int count, float length, float width, float turn, Color color) {
    for (int i = 0; i < count; ++i) {
        const float a = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // d points along the ray and n is d turned a quarter circle and scaled to `width`, so the
        // base is twice `width` across. With 8 rays the directions lie 45 degrees apart.
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y * width, d.x * width};
        out.insert(out.end(), {{{at.x + n.x, at.y + n.y}, color},
                               {{at.x + d.x * length, at.y + d.y * length}, scenery::withAlpha(color, 0.3f)},
                               {{at.x - n.x, at.y - n.y}, color}});
    }
}

// As p runs from 0 to 1 the rays grow from 0.35 to 0.85 while the core shrinks from a radius of
// 0.27 to 0.05.
void drawSpark(scenery::Triangles& out, Vec2 at, float p) {
    const float fade = 1 - p;
    rays(out, at, 8, 0.35f + 0.5f * p, 0.06f, 0.4f, scenery::withAlpha({255, 250, 220, 255}, fade));
    scenery::ellipse(out, at, 0.22f * fade + 0.05f, 0.22f * fade + 0.05f,
                     scenery::withAlpha({255, 255, 255, 255}, fade), 10);
}

// Ten dots ride a ring that widens from 0.3 to 1.6 as they shrink, around a middle disc that
// closes to nothing.
void drawBurst(scenery::Triangles& out, Vec2 at, float p) {
    const float fade = 1 - p;
    const float r = 0.3f + 1.3f * p;
    for (int i = 0; i < 10; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 10.f + 0.3f;
        scenery::ellipse(out, {at.x + r * std::cos(a), at.y + r * std::sin(a)}, 0.16f * fade + 0.03f,
                         0.16f * fade + 0.03f, scenery::withAlpha({200, 170, 255, 230}, fade), 6);
    }
    scenery::ellipse(out, at, 0.7f * fade, 0.7f * fade, scenery::withAlpha({255, 240, 255, 150}, fade), 14);
}

void drawDust(scenery::Triangles& out, Vec2 at, float p) {
    const float fade = 1 - p;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // The three puffs on a side start 0.2, 0.45 and 0.7 from the middle and move 0.5
            // further out by the end.
            const float x =
                at.x + static_cast<float>(side) * (0.2f + 0.5f * p + 0.25f * static_cast<float>(i));
            const float size = (0.18f + 0.08f * static_cast<float>(i)) * (0.6f + 0.8f * p);
            scenery::ellipse(out, {x, at.y + 0.1f + 0.25f * p}, size * 1.3f, size,
                             scenery::withAlpha({196, 180, 156, 170}, fade), 8);
        }
}

}  // namespace

float BattleImpacts::seconds(Kind kind) {
    return kind == Kind::Spark ? sparkSeconds : kind == Kind::Burst ? burstSeconds : dustSeconds;
}

void BattleImpacts::add(Kind kind, Vec2 at, float delay) {
    // After slot 23 the index returns to 0. The overwritten slot is the one added longest ago,
    // even if it is still showing or its delay has not run out.
    impacts_[static_cast<size_t>(next_)] = {kind, at, engine().time().time() + delay};
    next_ = (next_ + 1) % capacity;
}

int BattleImpacts::showing(Kind kind) const {
    const double now = engine().time().time();
    int count = 0;
    for (const Impact& i : impacts_)
        if (i.kind == kind && now >= i.start && now < i.start + seconds(i.kind)) ++count;
    return count;
}

void BattleImpacts::draw(engine::RenderFrame& frame) const {
    const double now = engine().time().time();
    scenery::Triangles* out = nullptr;
    for (const Impact& i : impacts_) {
        // Negative while a delayed impact waits, and far beyond 1 for a slot never used, whose
        // start lies at -1e9; both are skipped below. Subtracting as doubles before the cast keeps
        // short ages exact late in a long game.
        const float p = static_cast<float>((now - i.start) / seconds(i.kind));
        if (p < 0 || p >= 1) continue;
        // The draw item is made at the first live impact, so a quiet frame adds none, and all live
        // impacts share its mesh.
        if (!out) {
            engine::DrawItem& item = frame.add();
            item.space = engine::Space::World;
            out = &item.mesh.vertices;
        }
        if (i.kind == Kind::Spark)
            drawSpark(*out, i.at, p);
        else if (i.kind == Kind::Burst)
            drawBurst(*out, i.at, p);
        else
            drawDust(*out, i.at, p);
    }
}

}  // namespace game

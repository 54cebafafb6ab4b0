/*
 * Draws a twinkling star computed from the game time and the object's place, with no state of its
 * own. Each cycle follows half a sine wave, which sets both the size and the alpha.
 */
#include "game/battle/scenery/Glint.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void Glint::draw(engine::RenderFrame& frame) const {
    if (over && !over->enabled()) return;
    const engine::Vec2 at = transform().worldPosition().xy() + offset;
    // Each pickup twinkles at its own moment: the phase follows its place.
    const double t = engine().time().time() / period + at.x * 0.37;
    // The fraction of t runs from 0 to 1, so the sine rises from 0 to 1 and falls back without
    // going negative. Pickups one unit apart in x differ by 0.37 of a cycle.
    const float swell = std::sin(static_cast<float>((t - std::floor(t)) * 3.14159265));
    if (swell < 0.05f) return;
    const float r = size * swell, w = r * 0.18f;
    const engine::Color bright{255, 255, 255, static_cast<uint8_t>(240 * swell)};
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    // Two triangles form a flat diamond, 2r long and 2w high, and two more the same shape upright;
    // crossed, they make the four points.
    item.mesh.vertices = {{{at.x - r, at.y}, bright}, {{at.x, at.y + w}, bright}, {{at.x + r, at.y}, bright},
                          {{at.x - r, at.y}, bright}, {{at.x, at.y - w}, bright}, {{at.x + r, at.y}, bright},
                          {{at.x, at.y - r}, bright}, {{at.x + w, at.y}, bright}, {{at.x, at.y + r}, bright},
                          {{at.x, at.y - r}, bright}, {{at.x - w, at.y}, bright}, {{at.x, at.y + r}, bright}};
}

}  // namespace game

/*
 * Moves one light from a material row to the crafted piece. fly() fixes both ends and restarts the
 * clock; onUpdate() then places the light until the flight time is up and hides its object.
 */
#include "game/menus/craft/FlyingLight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

/// The quadratic through (0, a), (h, b), (2h, c) at t.
float through(float a, float b, float c, float h, float t) {
    const float u = t / h;
    // Each term is 1 at its own point and 0 at the other two: at t = h only b remains.
    return a * (u - 1) * (u - 2) / 2 - b * u * (u - 2) + c * u * (u - 1) / 2;
}

}  // namespace

void FlyingLight::fly(engine::Vec2 from, const engine::GameObject* target, int row, float speed) {
    from_ = from;
    to_ = target->getComponent<engine::RectTransform>()->rect().center();
    row_ = row;
    speed_ = speed;
    clock_ = 0;
    gameObject().setActive(true);
    placeAt(from_);
}

void FlyingLight::onUpdate(float dt) {
    clock_ += dt * speed_;
    if (clock_ >= flightTime) {
        gameObject().setActive(false);
        return;
    }
    // x arrives at clock 0.4, so the last 0.1 is purely vertical.
    const float x = from_.x + (to_.x - from_.x) * std::min(clock_ / 0.4f, 1.f);
    // Canvas y grows downward: the rise is a smaller y.
    const float peak = from_.y - (1 - static_cast<float>(row_)) * unit;
    // At clock 0.25 row 0 is 72 above its start, row 1 level with it and row 2 72 below.
    placeAt({x, through(from_.y, peak, to_.y, flightTime / 2, clock_)});
}

void FlyingLight::placeAt(engine::Vec2 p) {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    rect->place({0, 0}, p, rect->sizeDelta);
}

}  // namespace game

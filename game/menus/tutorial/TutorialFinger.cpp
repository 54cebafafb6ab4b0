/*
 * Draws the pointing hand as vector shapes and places it so that its fingertip lands on a given
 * point. The two orientations are separate sprites made by one drawing routine, and `pointAt`
 * swaps them on the finger's Image. Both keep the fingertip at the horizontal centre of a box of
 * the same size, which the placing arithmetic relies on.
 */
#include "game/menus/tutorial/TutorialFinger.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"

namespace game::TutorialFinger {
namespace {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
namespace shapes = engine::ui_shapes;

constexpr Vec2 size{64, 96};

/// A hand pointing up, its fingertip at the top centre of `r`; drawn upside
/// down when `down`.
engine::SpriteRef handSprite(bool down) {
    return engine::makeSprite(
        down ? "fingerDown" : "fingerUp", size,
        [down](std::vector<engine::Vertex>& out, const UiRect& r, Color tint) {
            // Maps hand coordinates to the rect: v = 0 is the fingertip edge, so the hand is
            // flipped by measuring v from the bottom.
            const auto at = [&](float u, float v) {
                return Vec2{r.x + u * r.w, down ? r.bottom() - v * r.h : r.y + v * r.h};
            };
            // Only the tint's alpha is used, so the hand fades but keeps its colours.
            const auto tinted = [&](Color c) {
                return Color{c.r, c.g, c.b, static_cast<uint8_t>(c.a * tint.a / 255)};
            };
            const Color edge = tinted({40, 30, 30, 255});
            const Color skin = tinted({255, 236, 214, 255});
            const auto part = [&](float u0, float v0, float u1, float v1, float grow, Color c) {
                // The flip swaps which corner is upper, so the box is rebuilt from the minimum and
                // absolute differences.
                const Vec2 a = at(u0, v0), b = at(u1, v1);
                const UiRect box{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow,
                                 std::abs(b.x - a.x) + 2 * grow, std::abs(b.y - a.y) + 2 * grow};
                shapes::roundedRect(out, box, 8 + grow, c, c);
            };
            // Both parts are drawn in the edge colour, 3 px larger, before either in skin;
            // otherwise the fist's outline would cut across the finger.
            for (const auto& [grow, c] : {std::pair{3.f, edge}, std::pair{0.f, skin}}) {
                part(0.38f, 0.0f, 0.62f, 0.62f, grow, c);  // the pointing finger
                part(0.12f, 0.45f, 0.95f, 1.0f, grow, c);  // the fist
            }
        });
}

}  // namespace

engine::GameObject& build(engine::GameObject& parent) {
    auto& finger = engine::ui::node(parent, "Finger", {0, 0, size.x, size.y});
    auto& image = finger.addComponent<engine::Image>();
    image.sprite = handSprite(false);
    image.raycastTarget = false;
    return finger;
}

void pointAt(engine::GameObject& finger, engine::Vec2 tip, bool fromBelow) {
    static const engine::SpriteRef up = handSprite(false), down = handSprite(true);
    finger.getComponent<engine::Image>()->sprite = fromBelow ? up : down;
    auto& rect = *finger.getComponent<engine::RectTransform>();
    // The position is the hand's top-left corner. For a tip at (300, 200) it is (268, 200) from
    // below and (268, 104) from above.
    rect.anchoredPosition = {tip.x - size.x / 2, fromBelow ? tip.y : tip.y - size.y};
}

}  // namespace game::TutorialFinger

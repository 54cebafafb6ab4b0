/*
 * Builds the battle screen's widgets by layering small helpers. A button or a bar starts as an
 * image, which itself starts as a bare node, and further parts are added as children of that
 * image's object. Callers get a reference to the component they will want to adjust later, while
 * the scene objects hold the rest.
 */
#include "game/battle/hud/HudWidgets.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::hud {

engine::SpriteRef sprite(const char* name) {
    return engine::builtinSprite(name);
}

engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::SpriteRef picture,
                     engine::Color color) {
    auto& img = node(parent, name, anchor, position, size).addComponent<engine::Image>();
    img.sprite = std::move(picture);
    img.color = color;
    return img;
}

engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                       engine::Color color, std::function<void()> onClick) {
    auto& face = image(parent, name, anchor, position, size, sprite("panel"), color);
    auto& b = face.gameObject().addComponent<engine::Button>();
    // The button's graphic is the panel image on the same object. An empty callback is not
    // registered, and an empty caption creates no label. The caption's text size follows the
    // button's height: 100 pixels high gives 42.
    b.targetGraphic = &face;
    if (onClick) b.whenClicked(std::move(onClick));
    if (!caption.empty())
        label(face.gameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, size, size.y * 0.42f, caption);
    return b;
}

engine::Image& bar(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                   engine::Vec2 position, engine::Vec2 size, engine::Color fill) {
    auto& track = image(parent, name, anchor, position, size, sprite("pill"), {20, 20, 28, 220});
    // The fill is 6 pixels smaller each way and centred, so 3 pixels of track show on every side:
    // a 200x20 bar holds a 194x14 fill. A bar under 6 pixels in either direction would give the
    // fill a negative size.
    auto& f = image(track.gameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {size.x - 6, size.y - 6},
                    sprite("pill"), fill);
    f.type = engine::Image::Type::Filled;
    f.fillMethod = engine::Image::FillMethod::Horizontal;
    f.fillOrigin = engine::Image::OriginLeft;
    f.raycastTarget = false;
    track.raycastTarget = false;
    return f;
}

engine::SpriteRef starSprite() {
    // Built on the first call and shared by later ones. The recipe captures nothing, so it can
    // safely be run after this call returns.
    static const engine::SpriteRef star = engine::makeSprite(
        "star", {64, 64}, [](std::vector<engine::Vertex>& out, const engine::UiRect& r, engine::Color tint) {
            const engine::Vec2 c = r.center();
            const float outer = std::min(r.w, r.h) * 0.5f, inner = outer * 0.45f;
            constexpr float pi = 3.14159265f;
            auto point = [&](int i) {
                const float radius = i % 2 == 0 ? outer : inner;
                // Points are 36 degrees apart and alternate outer and inner radius, starting at
                // -90 degrees, which is straight up because y runs down. In a 64x64 rectangle the
                // radii are 32 and 14.4.
                const float angle = -pi / 2 + static_cast<float>(i) * pi / 5;
                return engine::Vec2{c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
            };
            // Ten triangles fan out from the centre; the last uses point(10), which falls on
            // point(0) again and closes the outline.
            for (int i = 0; i < 10; ++i)
                out.insert(out.end(), {{c, tint}, {point(i), tint}, {point(i + 1), tint}});
        });
    return star;
}

}  // namespace game::hud

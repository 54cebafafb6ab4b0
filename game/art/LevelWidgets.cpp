/*
 * Assembles small UI pieces and the sprites they can show. The add functions build on each other:
 * an image is a box with a picture, a button is an image with a label, a modal is a dimming layer
 * with a panel, and a message is a modal with text and an OK button. The star, lock and marker
 * sprites are each made once and shared, while the pill and the chapter backdrop call makeSprite
 * every time, so a caller that needs one repeatedly should keep it.
 */
#include "game/art/LevelWidgets.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/SceneryPainter.h"

namespace game::LevelWidgets {
namespace {

namespace sh = engine::ui_shapes;
using engine::Color;
using engine::UiRect;
using engine::Vec2;
using engine::Vertex;

// Multiplies each channel by the tint's, with 255 counting as 1: 184 under a tint of 128 gives 184
// * 128 / 255 = 92. The products are computed as int, so they do not overflow a byte.
Color tinted(uint32_t rgba, Color tint) {
    Color c = Color::rgba(rgba);
    return {uint8_t(c.r * tint.r / 255), uint8_t(c.g * tint.g / 255), uint8_t(c.b * tint.b / 255),
            uint8_t(c.a * tint.a / 255)};
}

void triangle(std::vector<Vertex>& out, Vec2 a, Vec2 b, Vec2 c, Color color) {
    out.push_back({a, color});
    out.push_back({b, color});
    out.push_back({c, color});
}

/// The level whose light the level map's picture of a chapter shows.
constexpr int chapterBackdropLevel = 8;

}  // namespace

engine::GameObject& addBox(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size) {
    return engine::ui::node(parent, name, anchor, position, size);
}

engine::Image& addImage(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size, uint32_t rgba, engine::SpriteRef sprite) {
    auto& image = addBox(parent, name, anchor, position, size).addComponent<engine::Image>();
    image.color = Color::rgba(rgba);
    image.sprite = std::move(sprite);
    // Plain pictures let clicks through to what lies below them; addButton turns this back on for
    // its face.
    image.raycastTarget = false;
    return image;
}

engine::Text& addText(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                      Vec2 size, float fontSize, const std::string& value, uint32_t rgba) {
    return engine::ui::label(parent, name, anchor, position, size, fontSize, value, Color::rgba(rgba));
}

engine::Button& addButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size, const std::string& label, uint32_t rgba, float fontSize) {
    auto& face = addImage(parent, name, anchor, position, size, rgba, engine::builtinSprite("pill"));
    face.raycastTarget = true;
    auto& button = face.gameObject().addComponent<engine::Button>();
    button.targetGraphic = &face;
    // The label is a child of the face and has the same size. Without a positive `fontSize` the
    // text takes 42% of the button's height, 26.88 for a height of 64.
    auto& text = addText(face.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, size,
                         fontSize > 0 ? fontSize : size.y * 0.42f, label);
    text.bold = true;
    return button;
}

// Returns the panel, not the dimming layer. To show or hide the whole modal, switch the panel's
// parent, as addMessage does; hiding the panel alone would leave the layer blocking the screen.
engine::GameObject& addModal(engine::GameObject& parent, const std::string& name, Vec2 size) {
    auto& dim = parent.createChild(name);
    dim.addComponent<engine::RectTransform>().stretch();
    dim.addComponent<engine::Image>().color = Color::rgba(0x00000099);  // blocks the screen below
    return addImage(dim, "Panel", {0.5f, 0.5f}, {0, 0}, size, 0x2B3550FF, engine::builtinSprite("panel"))
        .gameObject();
}

engine::GameObject& addMessage(engine::GameObject& parent, const std::string& name, const std::string& text) {
    auto& panel = addModal(parent, name, {620, 260});
    auto& dim = *panel.parent();
    addText(panel, "Text", {0.5f, 0.38f}, {0, 0}, {560, 140}, 28, text);
    addButton(dim, "Ok", {0.5f, 0.5f}, {0, 80}, {180, 64}, "OK", 0x3C9D5BFF).whenClicked([&dim] {
        dim.setActive(false);
    });
    // Starts hidden; the caller shows the message by activating the returned layer, and OK hides
    // it again for reuse.
    dim.setActive(false);
    return dim;
}

engine::SpriteRef starSprite() {
    static const auto sprite = engine::makeSprite("star", {32, 32}, [](auto& out, const UiRect& r, Color t) {
        const Vec2 c = r.center();
        const float outer = std::min(r.w, r.h) * 0.5f, inner = outer * 0.45f;
        const Color gold = tinted(0xFFD23FFF, t);
        for (int i = 0; i < 5; ++i) {
            // Each of the five points takes two triangles, the spike and a wedge from the centre.
            // Point 0 ends at 36 degrees, where point 1 begins (72 - 36), so the wedges close
            // without gaps.
            const Vec2 tip = c + sh::direction(72.f * i) * outer;
            const Vec2 left = c + sh::direction(72.f * i - 36.f) * inner;
            const Vec2 right = c + sh::direction(72.f * i + 36.f) * inner;
            triangle(out, left, tip, right, gold);
            triangle(out, c, left, right, gold);
        }
    });
    return sprite;
}

engine::SpriteRef lockSprite() {
    static const auto sprite = engine::makeSprite("lock", {40, 48}, [](auto& out, const UiRect& r, Color t) {
        const Color metal = tinted(0xB8C0CCFF, t);
        sh::ring(out, {r.center().x, r.y + r.h * 0.38f}, r.w * 0.32f, r.w * 0.2f, metal);
        // The body starts at 0.4 of the height, just below the ring's centre at 0.38, and covers
        // its lower part; the arch that remains is the shackle.
        sh::roundedRect(out, {r.x, r.y + r.h * 0.4f, r.w, r.h * 0.6f}, 6, metal, tinted(0x7A8494FF, t));
        sh::circle(out, {r.center().x, r.y + r.h * 0.68f}, r.w * 0.1f, tinted(0x30343CFF, t));
    });
    return sprite;
}

engine::SpriteRef markerSprite() {
    static const auto sprite =
        engine::makeSprite("marker", {40, 40}, [](auto& out, const UiRect& r, Color t) {
            const Color red = tinted(0xFF5A4AFF, t);
            sh::circle(out, {r.center().x, r.y + r.h * 0.35f}, r.w * 0.35f, red);
            triangle(out, {r.x + r.w * 0.18f, r.y + r.h * 0.45f}, {r.x + r.w * 0.82f, r.y + r.h * 0.45f},
                     {r.center().x, r.bottom()}, red);
            sh::circle(out, {r.center().x, r.y + r.h * 0.35f}, r.w * 0.14f, tinted(0xFFFFFFFF, t));
        });
    return sprite;
}

engine::SpriteRef pillSprite(uint32_t rgba) {
    return engine::makeSprite("pill-colour", {100, 12}, [rgba](auto& out, const UiRect& r, Color t) {
        // Half the shorter side rounds the ends fully and still fits when the picture is narrower
        // than it is tall: 100 x 12 gives 6, 4 x 12 gives 2.
        sh::roundedRect(out, r, std::min(r.w, r.h) / 2, tinted(rgba, t), tinted(rgba, t));
    });
}

engine::SpriteRef chapterBackdrop(int chapter) {
    // The chapter's place as its battles show it, in the light of its middle levels.
    const SceneryLook look = sceneryLook(chapter, chapterBackdropLevel);
    return engine::makeSprite("chapter" + std::to_string(chapter), {1280, 720},
                              [look](auto& out, const UiRect& r, Color t) {
                                  // The world window shown: 21.3 units wide from x -2, from y -2.5 up to 9.5.
                                  constexpr float x0 = -2, width = 21.33f, y1 = 9.5f, height = 12;
                                  scenery::Triangles world;
                                  scenery::paintSky(world, look, x0, x0 + width);
                                  scenery::paintFarRange(world, look, x0, x0 + width);
                                  scenery::paintNearRange(world, look, x0, x0 + width);
                                  scenery::paintGround(world, look, x0, x0 + width);
                                  for (const Vertex& v : world) {
                                      // World y points up and the picture's y down, so y is
                                      // measured from the window's top at 9.5; world (8.665, 3.5)
                                      // lands in the centre. At native size a unit is about 60
                                      // pixels both ways (1280 / 21.33 and 720 / 12), which keeps
                                      // the scenery undistorted.
                                      const Vec2 at{r.x + (v.position.x - x0) / width * r.w,
                                                    r.y + (y1 - v.position.y) / height * r.h};
                                      const Color c = v.color;
                                      out.push_back({at,
                                                     {uint8_t(c.r * t.r / 255), uint8_t(c.g * t.g / 255),
                                                      uint8_t(c.b * t.b / 255), uint8_t(c.a * t.a / 255)}});
                                  }
                              });
}

}  // namespace game::LevelWidgets

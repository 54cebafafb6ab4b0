/*
 * Builds sprites as named drawing functions and serves a fixed set of them by name. Each recipe
 * works from the rectangle and tint it is given at draw time, so one shared sprite can serve many
 * sizes and colours.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>

#include "engine/ui/ColorF.h"
#include "engine/ui/UiShapes.h"

namespace engine {

namespace sh = ui_shapes;

SpriteRef makeSprite(std::string name, Vec2 nativeSize, Sprite::Draw draw) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), nativeSize, std::move(draw)});
}

namespace {

Color shade(Color c, float f) {
    // The last factor is 1, so shading darkens the colour and keeps the tint's alpha.
    return multiply(c, ColorF{f, f, f, 1}.toBytes());
}

// std::less<> lets builtinSprite look up a string_view without building a std::string.
std::map<std::string, SpriteRef, std::less<>> makeBuiltins() {
    std::map<std::string, SpriteRef, std::less<>> all;
    auto add = [&](std::string name, Vec2 size, Sprite::Draw draw) {
        // The name is copied for both the key and the sprite, so the two agree.
        all[name] = makeSprite(name, size, std::move(draw));
    };
    add("rect", {100, 100}, [](auto& out, const UiRect& r, Color t) { sh::quad(out, r, t); });
    add("panel", {200, 120}, [](auto& out, const UiRect& r, Color t) {
        sh::roundedRect(out, r, 14, t, shade(t, 0.82f), 3, shade(t, 0.55f));
    });
    add("pill", {160, 60}, [](auto& out, const UiRect& r, Color t) {
        // Half the shorter side follows the rectangle: 160 by 60 gives 30.
        sh::roundedRect(out, r, std::min(r.w, r.h) * 0.5f, t, shade(t, 0.8f), 2, shade(t, 0.5f));
    });
    add("circle", {100, 100}, [](auto& out, const UiRect& r, Color t) {
        sh::circle(out, r.center(), std::min(r.w, r.h) * 0.5f, t);
    });
    add("ring", {100, 100}, [](auto& out, const UiRect& r, Color t) {
        // The shorter side sets the radius, so a rectangle of 80 by 40 gets a ring of radius 20 at
        // its centre, not an ellipse.
        float radius = std::min(r.w, r.h) * 0.5f;
        sh::ring(out, r.center(), radius, radius * 0.8f, t);
    });
    return all;
}

}  // namespace

SpriteRef builtinSprite(std::string_view name) {
    // Built once, on the first call, and only read afterwards. C++ guarantees that initialisation
    // runs once even if threads race to it.
    static const auto builtins = makeBuiltins();
    auto it = builtins.find(name);
    return it == builtins.end() ? nullptr : it->second;
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// A picture for an Image. There are no image files: a sprite is a drawing
/// recipe that tessellates itself into any rectangle.
struct Sprite {
    /// Appends triangles (three vertices each) covering `rect`, with every
    /// colour of the picture multiplied by `tint`.
    using Draw = std::function<void(std::vector<Vertex>& out, const UiRect& rect, Color tint)>;

    std::string name;
    Vec2 nativeSize{100, 100};  // canvas pixels, used by Image::setNativeSize
    Draw draw;
};

/// Sprites are shared between images and palettes; never changed once made.
using SpriteRef = std::shared_ptr<const Sprite>;

SpriteRef makeSprite(std::string name, Vec2 nativeSize, Sprite::Draw draw);

/// The built-in recipes by name, or nullptr: "rect" (plain), "panel"
/// (rounded, bordered, shaded), "circle", "ring", "pill" (fully rounded).
SpriteRef builtinSprite(std::string_view name);

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

/// Small builders for the battle screen's widgets. Positions and sizes are
/// canvas pixels (1280x720, y down); `anchor` is a point of the parent's
/// rectangle (0..1) the widget's centre is placed from.
namespace game::hud {

/// A bare widget object and a centred label that does not catch the pointer.
using engine::ui::label;
using engine::ui::node;

/// A picture (sprite by built-in name or recipe; "rect" when null) in a colour.
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::SpriteRef sprite, engine::Color color);
/// A rounded button with a caption, calling `onClick` when clicked.
engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                       engine::Color color, std::function<void()> onClick);
/// A horizontal bar: a dark track and a fill image (Filled, horizontal)
/// returned for its fill amount.
engine::Image& bar(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                   engine::Vec2 position, engine::Vec2 size, engine::Color fill);
/// A five-pointed star picture.
engine::SpriteRef starSprite();
/// A sprite by built-in name ("panel", "circle", "pill", "ring", "rect").
engine::SpriteRef sprite(const char* name);

}  // namespace game::hud

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::LevelWidgets {

// Small builders shared by the menu screens and the battle's panels. Every
// object gets a RectTransform placed by a point anchor in its parent, size
// in canvas pixels (1280x720 logical).

engine::GameObject& addBox(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
/// A picture; `sprite` null draws a plain rectangle in `rgba`.
engine::Image& addImage(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, uint32_t rgba,
                        engine::SpriteRef sprite = {});
/// A centred, non-blocking label.
engine::Text& addText(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, float fontSize, const std::string& text,
                      uint32_t rgba = 0xFFFFFFFF);
/// A button with a "pill" face and a label child "Label"; `fontSize` 0
/// sizes the label by the button's height.
engine::Button& addButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, const std::string& label, uint32_t rgba,
                          float fontSize = 0);
/// A full-screen dimmer that swallows presses, then a framed panel on it;
/// returns the panel. The dimmer is `parent`'s new child `name`.
engine::GameObject& addModal(engine::GameObject& parent, const std::string& name, engine::Vec2 size);
/// A message box with an "Ok" button that hides it; inactive.
engine::GameObject& addMessage(engine::GameObject& parent, const std::string& name, const std::string& text);

/// Five-pointed star, padlock and the "next level" marker, drawn from shapes.
engine::SpriteRef starSprite();
engine::SpriteRef lockSprite();
engine::SpriteRef markerSprite();
/// A fully rounded bar in one colour: the map's path pieces and the tabs.
engine::SpriteRef pillSprite(uint32_t rgba);
/// The place of a chapter as its battles show it (1: the forest valley, 2:
/// the frozen pass), without the props in front.
engine::SpriteRef chapterBackdrop(int chapter);

}  // namespace game::LevelWidgets

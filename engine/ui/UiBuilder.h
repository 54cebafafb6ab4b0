#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// Small constructors for the widgets screens are made of, so a screen
// builder reads as a list of what is on it. Rectangles are in canvas pixels
// relative to the parent's top left corner.

/// An empty UI object placed at `r` under `parent`.
GameObject& node(GameObject& parent, const std::string& name, UiRect r);
/// An empty UI object of `size` whose centre sits `position` away from the
/// point `anchor` (0..1) of the parent's rectangle.
GameObject& node(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
/// A rounded, shaded panel.
Image& panel(GameObject& parent, const std::string& name, UiRect r, Color color);
/// A text label filling `r`.
Text& label(GameObject& parent, const std::string& name, UiRect r, const std::string& text, float size,
            TextAnchor alignment = TextAnchor::MiddleCenter, Color color = {255, 255, 255, 255});
/// A centred label placed like the anchored node; it does not catch the pointer.
Text& label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
            float fontSize, const std::string& text, Color color = {255, 255, 255, 255});
/// A rounded button with a centred caption (its child "Label").
Button& button(GameObject& parent, const std::string& name, UiRect r, const std::string& caption,
               Color color = {70, 130, 220, 255}, float textSize = 26);
/// A horizontal slider: a track, a fill and a round handle.
Slider& slider(GameObject& parent, const std::string& name, UiRect r, float value,
               Color fill = {90, 200, 120, 255});
/// A single-line input field with a placeholder.
InputField& inputField(GameObject& parent, const std::string& name, UiRect r, const std::string& placeholder,
                       float size = 24);

}  // namespace engine::ui

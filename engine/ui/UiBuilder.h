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
/// A rounded, shaded panel.
Image& panel(GameObject& parent, const std::string& name, UiRect r, Color color);
/// A text label filling `r`.
Text& label(GameObject& parent, const std::string& name, UiRect r, const std::string& text, float size,
            TextAnchor alignment = TextAnchor::MiddleCenter, Color color = {255, 255, 255, 255});
/// A rounded button with a centred caption (its child "Label").
Button& button(GameObject& parent, const std::string& name, UiRect r, const std::string& caption,
               Color color = {70, 130, 220, 255}, float textSize = 26);
/// A horizontal slider: a track, a fill and a round handle.
Slider& slider(GameObject& parent, const std::string& name, UiRect r, float value, Color fill = {90, 200, 120, 255});
/// A single-line input field with a placeholder.
InputField& inputField(GameObject& parent, const std::string& name, UiRect r, const std::string& placeholder,
                       float size = 24);

}  // namespace engine::ui

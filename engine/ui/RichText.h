#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

/// A stretch of text in one look, markup removed. May contain "\n".
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Splits marked-up text into runs. Understood tags: <color=#RRGGBB>,
/// <color=#RRGGBBAA>, <color=NAME> (a name or a quoted value), </color>,
/// <b> and </b>; they nest, and a closing tag ends the innermost open one of
/// its kind. Anything else that looks like a tag (unknown names, bad colour
/// values, a stray closing tag, a "<" never closed) is kept as plain text.
/// Tags left open run to the end. A colour's alpha is multiplied by the
/// base colour's alpha so fading a label fades its coloured parts too.
std::vector<TextRun> parseRichText(std::string_view markup, Color base, bool baseBold = false);

/// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "lime" ...).
std::optional<Color> parseColor(std::string_view value);

}  // namespace engine

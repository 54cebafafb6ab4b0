#pragma once

#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Where a text's block sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How far across the free room an anchor puts the block: 0 (left, top),
/// 0.5 (centre) or 1 (right, bottom).
float alignFactor(TextAnchor a, bool vertical);

struct TextStyle {
    float size = 24;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;       // break lines at spaces to fit the width
    float lineSpacing = 1;  // multiple of the font's line height
};

/// A run placed on the canvas: `x`, `y` the top left of its text.
struct PlacedRun {
    TextRun run;
    float x = 0, y = 0, width = 0, lineHeight = 0;
};

/// Lays runs out in `rect`: lines break at "\n" and, when wrapping, at the
/// last space that fits (a word wider than the line stays whole); spaces at
/// a wrap point are dropped. Text may overflow the rectangle.
std::vector<PlacedRun> layoutText(const std::vector<TextRun>& runs, const UiRect& rect,
                                  const TextStyle& style, const TextMeasure& measure);

}  // namespace engine

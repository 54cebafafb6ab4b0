#pragma once

#include <string_view>

namespace engine {

/// Font metrics for laying text out. The window backend provides the real
/// font's metrics as an engine service (engine.provide<TextMeasure>); without
/// one, text is laid out with this fixed-advance fallback: every code point
/// is 0.55 of the pixel size wide (bold 0.6), lines are 1.2 sizes apart.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    /// Width in canvas pixels of UTF-8 `text` (no newlines) at pixel `size`.
    virtual float width(std::string_view text, float size, bool bold) const;
    /// Distance between the tops of two lines at pixel `size`.
    virtual float lineHeight(float size) const { return size * 1.2f; }

    static const TextMeasure& fallback();
};

/// Number of code points in UTF-8 text; a malformed byte counts as one.
size_t codePointCount(std::string_view utf8);
/// Byte length of the code point starting at `utf8[0]` (1 for a bad byte).
size_t codePointLength(std::string_view utf8);

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A text label. With `richText` set, colour and bold tags in `text` are
/// applied (see parseRichText); the rest is shown as written. Laid out in
/// the rectangle with the engine's TextMeasure service (or the fallback).
///
/// Text draws as text runs, one per stretch of one look and line. With mesh
/// effects on its object it draws glyph by glyph instead: each glyph is a
/// quad (top left, top right, bottom right, bottom right, bottom left, top
/// left) coloured with its run's colour; the effects recolour the quads, and
/// each glyph is drawn in the colours of its quad's upper and lower edges.
class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1;

    /// The runs as laid out in the current rectangle.
    std::vector<PlacedRun> layout() const;
    /// The size the text is drawn at: the font size grown by the engine's
    /// TextScale as far as the text still fits its rectangle.
    float drawnSize() const;
    /// Whether every laid-out run lies inside the rectangle (half a pixel
    /// of slack): nothing of the text is cut or spills over.
    bool fits() const;
    /// The text without markup (what the player reads).
    std::string plainText() const;
    /// For a one-line text without markup: the rectangle over bytes
    /// `from`..`to` of `text` as laid out (zero wide when they are equal:
    /// where a caret stands before byte `from`), one line high.
    UiRect spanRect(size_t from, size_t to) const;

    void draw(RenderFrame& frame) const override;

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Text>(*this); }
    /// The glyph quads, for mesh effects.
    void populateMesh(std::vector<Vertex>& out) const override;

  private:
    /// The layout, made again only when the text, its look or its
    /// rectangle changed since the last frame.
    const std::vector<PlacedRun>& cachedLayout() const;
    const TextMeasure& measure() const;
    float scale() const;
    std::vector<PlacedRun> layoutAt(float size) const;
    std::vector<TextRun> runs() const;
    void drawGlyphs(RenderFrame& frame, const std::vector<PlacedRun>& placed, const DrawItem& clip) const;

    struct LayoutKey {
        std::string text;
        Color color;
        UiRect rect;
        float fontSize, scale, lineSpacing;
        TextAnchor alignment;
        bool richText, wrap, bold;
        const TextMeasure* measure;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable std::optional<LayoutKey> layoutKey_;
    mutable std::vector<PlacedRun> layout_;
    mutable float drawnSize_ = 0;
};

}  // namespace engine

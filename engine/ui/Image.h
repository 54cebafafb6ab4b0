#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A picture widget: its sprite drawn over its rectangle in its colour (a
/// plain rectangle when there is no sprite), optionally cut to a fill
/// amount — a progress bar, a cooldown sweep.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    /// fillOrigin values: horizontal fills grow from the left or the right
    /// edge; radial fills start at the bottom, right, top or left.
    static constexpr int OriginLeft = 0, OriginRight = 1;
    static constexpr int OriginBottom = 0, OriginRadialRight = 1, OriginTop = 2, OriginRadialLeft = 3;

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = OriginTop;
    bool fillClockwise = true;
    /// 0..1, used when `type` is Filled; values outside are clamped.
    float fillAmount = 1;

    /// Sizes the rectangle to the sprite's native size.
    void setNativeSize();

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }
    void populateMesh(std::vector<Vertex>& out) const override;

  private:
    void build(std::vector<Vertex>& out, const UiRect& r) const;
    void cut(std::vector<Vertex>& tris, const UiRect& r) const;

    // The last mesh built and what it was built from: an image that does
    // not change is not tessellated again every frame.
    struct MeshKey {
        UiRect rect;
        Color color;
        const Sprite* sprite = nullptr;
        Type type;
        FillMethod fillMethod;
        int fillOrigin;
        bool fillClockwise;
        float fillAmount;
        bool operator==(const MeshKey&) const = default;
    };
    mutable std::vector<Vertex> mesh_;
    mutable std::optional<MeshKey> meshKey_;
};

}  // namespace engine

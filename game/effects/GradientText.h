#pragma once

#include <vector>

#include "engine/ui/ColorF.h"
#include "engine/ui/MeshEffect.h"

namespace engine {
class Graphic;
}

namespace game {

enum class GradientMode { Global = 0, Local = 1 };
enum class GradientDir { Vertical = 0, Horizontal = 1, DiagonalLeftToRight = 2, DiagonalRightToLeft = 3 };

/// Recolours the vertices of the widget on its object with a two-colour
/// gradient: across the whole widget (Global) or inside every group of four
/// vertices of its triangle stream (Local). A recoloured vertex gets the
/// channel-wise product of its own colour and the gradient colour, so text
/// stays readable on any base colour. Unless overwriteAllColor is set, only
/// vertices of exactly the widget's own colour change: parts coloured by
/// rich-text tags keep their colour.
class GradientText : public engine::MeshEffect {
  public:
    GradientMode gradientMode = GradientMode::Global;
    GradientDir gradientDir = GradientDir::Vertical;
    bool overwriteAllColor = false;
    engine::ColorF topVertex{1, 1, 1, 1};     // top (vertical) or start (horizontal)
    engine::ColorF bottomVertex{0, 0, 0, 1};  // bottom or end
    /// The widget on the same object, looked up when the effect is created.
    engine::Graphic* targetGraphic = nullptr;

    void modifyMesh(std::vector<engine::Vertex>& triangles) override { ModifyMesh(triangles); }
    /// Recolours the widget's triangle stream in place; nothing while inactive.
    void ModifyMesh(std::vector<engine::Vertex>& stream);
    void ModifyVertices(std::vector<engine::Vertex>& vertices);
    /// Every channel differs by less than 0.003.
    static bool CompareCarefully(engine::ColorF a, engine::ColorF b);

  protected:
    void onCreate() override;

  private:
    engine::ColorF widgetColor() const;
    void modifyGlobal(std::vector<engine::Vertex>& vertices);
    void modifyLocal(std::vector<engine::Vertex>& vertices) const;
};

}  // namespace game

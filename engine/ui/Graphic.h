#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

/// Base of every user-interface widget that draws: a canvas-space renderer
/// laid out by the RectTransform on its object (the whole canvas when there
/// is none), drawn at the sorting of its Canvas, clipped by RectMask
/// ancestors, its vertices passed through the object's MeshEffects.
class Graphic : public Renderer {
  public:
    Graphic() { space = Space::Canvas; }

    /// The widget's own colour: the vertex colour its mesh is built with.
    Color color;
    /// A colour multiplied in after the mesh effects (a button's state look).
    Color tint;
    /// Whether the pointer can hit this widget (hits block widgets below).
    bool raycastTarget = true;

    /// `c` as a widget, or nullptr. Only renderers can be widgets: the kind
    /// test spares the type test on the many other components.
    static Graphic* from(Component& c) {
        return c.kind() == Kind::Renderer ? dynamic_cast<Graphic*>(&c) : nullptr;
    }

    void setAlpha(float alpha);
    RectTransform* rectTransform() const;
    UiRect rect() const;
    /// The intersection of every RectMask rectangle above, if any.
    std::optional<UiRect> clipRect() const;
    /// Copies the sorting of the canvas above into sortingLayer/orderInLayer.
    /// Done when enabled and when the canvas's sorting changes; call it after
    /// moving an enabled widget under another canvas.
    void syncSorting();

    void draw(RenderFrame& frame) const override;

  protected:
    Graphic(const Graphic&) = default;
    void onEnable() override { syncSorting(); }

    /// Appends the widget's triangles in canvas pixels, coloured from `color`.
    virtual void populateMesh(std::vector<Vertex>& out) const = 0;
    /// Passes `tris` through the object's active mesh effects; true when
    /// there is at least one.
    bool applyEffects(std::vector<Vertex>& tris) const;
    /// Sets the item's clip from the masks; false when it is clipped away.
    bool applyClip(DrawItem& item) const;

  private:
    void refreshLookups() const;

    // Lookups on the object, valid while it has `count` components. A copy
    // (a cloned template) starts empty: the pointers belong to the original.
    struct Lookups {
        size_t count = 0;
        RectTransform* rectTransform = nullptr;
        std::vector<class MeshEffect*> effects;
        Lookups() = default;
        Lookups(const Lookups&) {}
        Lookups& operator=(const Lookups&) {
            count = 0;
            rectTransform = nullptr;
            effects.clear();
            return *this;
        }
    };
    mutable Lookups lookups_;
};

}  // namespace engine

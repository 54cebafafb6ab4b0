#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// The root of a user-interface tree: a 1280x720 logical surface whose
/// widgets draw, in hierarchy order, at this canvas's sorting layer and
/// order. Canvases draw after the world, lower layers first, then lower
/// orders. A canvas nested in another one takes its parent's sorting unless
/// `overrideSorting` is set (a lifted tutorial target, for example).
class Canvas final : public Cloneable<Canvas> {
  public:
    static constexpr float referenceWidth = 1280;
    static constexpr float referenceHeight = 720;
    static UiRect defaultRect() { return {0, 0, referenceWidth, referenceHeight}; }

    bool overrideSorting = false;

    int sortingLayer() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    /// Changes the draw order of every widget below this canvas.
    void setSorting(int layer, int order);

    /// No canvas above this one.
    bool isRoot() const;
    UiRect rootRect() const { return defaultRect(); }
    /// The canvas whose sorting this one draws with (itself unless nested
    /// without override).
    const Canvas& sortingCanvas() const;

    /// The nearest canvas at or above `object`, or nullptr.
    static Canvas* of(const GameObject& object);

  protected:
    void onEnable() override;

  private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine

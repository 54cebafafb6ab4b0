#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "game/battle/tutorial/MoveControlState.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class GameManager;

/// One half of the on-screen move control (one component per direction):
/// pressing it walks the hero that way, dragging slides the knob along the
/// control, releasing stops the hero. Works in canvas pixels on a widget.
class MoveController : public engine::Component, public engine::PointerHandler {
  public:
    float marginBottom = 24;  // canvas pixels from the bottom edge
    float marginLeft = 24;    // canvas pixels from the left edge
    /// Place the control in the screen's bottom-left corner when it starts.
    bool isObjPardding = false;
    GameManager* _gameManager = nullptr;
    bool isButtonLeft = false;                   // this control walks left
    engine::GameObject* circleSprite = nullptr;  // the knob

    /// What the two controls share, held by the game session.
    static MoveControlState& shared();
    /// Knob travel either side of the centre, as a fraction of the control's width.
    static constexpr float btnCircleDistance = 0.5f;

    /// The knob back to the centre.
    void onUp();

    bool takesPress() const override { return true; }
    bool takesDrag() const override { return true; }
    void pointerDown(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e, bool click) override;
    void endDrag(const engine::PointerEvent& e) override;

  protected:
    void onStart() override;

  private:
    void press();
    void release();
    /// The knob under the pointer's x, held within the travel.
    void followPointer(engine::Vec2 pointer);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// Keyboard and gamepad navigation of the menu's buttons: the arrows, the
/// d-pad or the left stick move a focus frame to the nearest button in
/// that direction, Return or GamepadA presses it, GamepadB presses the
/// top screen's way back (its Back, Close, Cancel, Later or OK button).
///
/// Only the top screen takes part: the last shown object whose image
/// covers the whole canvas and catches the pointer (a popup's dimmed root,
/// the level map); with none shown, the menu itself.
class MenuNavigator : public engine::Component {
  public:
    /// `canvas` is the menu's canvas root; `frame` the focus frame, drawn
    /// above everything (the canvas's last child). Neither is owned.
    MenuNavigator(engine::GameObject& canvas, engine::Image& frame) : canvas_(canvas), frame_(frame) {}

    /// The focused button, or nullptr.
    engine::Button* focused() const { return focused_; }

    /// Moves the focus by a direction in canvas space (y down); focuses the
    /// top-left button when nothing valid is focused.
    void move(engine::Vec2 direction);
    /// Presses the focused button.
    void confirm();
    /// Presses the top screen's way back, if it has one.
    void back();

  protected:
    void onUpdate(float dt) override;

  private:
    std::vector<engine::Button*> candidates() const;
    void showFrame();
    engine::GameObject& canvas_;
    engine::Image& frame_;
    engine::Button* focused_ = nullptr;  // compared only against live candidates
};

}  // namespace game

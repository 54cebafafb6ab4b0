#pragma once

#include <functional>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// One step of a menu tutorial sequence: a message, the real button it lifts
/// above the darkened screen and the finger pointing at it. The step ends
/// when that button is pressed.
class TutorialStep {
  public:
    /// Draw order of a lifted object: above the dark panel, below the
    /// message and the finger.
    static constexpr int liftedOrder = 960;

    std::string content;
    /// The object lifted above the dark panel, by its path from the scene
    /// root ("Canvas/Menu/Play"); resolved when the sequence starts.
    std::string higtLightPath;
    /// Lifts the daily calendar's selected day instead of higtLightPath.
    bool calendarDay = false;
    /// Top left corner of the message box on the 1280x720 canvas.
    engine::Vec2 messagePos;
    /// Where the finger's tip points, from the lifted object's centre; the
    /// finger comes from below when y > 0 and from above when y < 0.
    engine::Vec2 fingerPos;
    /// Scale of the message box and its text.
    engine::Vec2 scale{1, 1};
    /// Played; a step that is not is passed over.
    bool _isEnable = true;

    // --- resolved when the sequence starts (not owned) ---
    engine::GameObject* higtLightObj = nullptr;
    /// The button whose press ends the step: the lifted object's own.
    engine::Button* button = nullptr;
    /// The dark panel shown under the lifted object.
    engine::GameObject* tutPanel = nullptr;

    /// Takes `obj` (null: the step cannot be played) and its button.
    void SetHigtLightObj(engine::GameObject* obj);
    /// Lifts the object above the dark panel, shows the panel, makes the
    /// button pressable and calls `onBtnClick` once it is pressed.
    void doHightLight(std::function<void()> onBtnClick);
    /// Puts the object back in its place and order, hides the dark panel,
    /// drops the press action, and makes the button unpressable again if
    /// the step had made it pressable.
    void disable();

  private:
    engine::Connection pressed_;
    bool lifted_ = false;
    bool wasInteractable_ = true;
    // The lifted object's own canvas sorting before the step, when it had one.
    bool hadCanvas_ = false;
    bool oldOverride_ = false;
    int oldLayer_ = 0, oldOrder_ = 0;
};

}  // namespace game

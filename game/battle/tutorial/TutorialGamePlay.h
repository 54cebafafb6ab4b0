#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
class FrameAnimator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The first battle's overlay that explains the controls step by step. Each
/// step raises the canvas of the control it points at above the overlay
/// (sorting order 10) and puts the previous one back (0). After the last
/// step, or on skip, it asks "Are you ready?"; the answer starts the
/// tutorial battle's countdown.
class TutorialGamePlay : public engine::Component {
  public:
    engine::Text* txtContent = nullptr;
    engine::FrameAnimator* _animator = nullptr;
    engine::Canvas* joystick = nullptr;
    engine::Canvas* btnAtt = nullptr;
    engine::Canvas* btnJump = nullptr;
    engine::Canvas* btnSkill1 = nullptr;
    engine::Canvas* btnSkill2 = nullptr;
    engine::Canvas* btnSkill3 = nullptr;
    engine::Canvas* btnDragon = nullptr;
    engine::Canvas* AURA = nullptr;
    int count = 0;  // the step shown
    engine::GameObject* handGamePlay = nullptr;
    /// The overlay's own object hidden by ready(); its object when unset.
    engine::GameObject* overlay = nullptr;
    /// Asks a question whose OK runs the action (the battle's notification);
    /// set by the scene before the overlay starts.
    std::function<void(const std::string& content, std::function<void()> ok)> ask;

    /// Texts of steps 0..7.
    static const std::array<const char*, 8> texts;

    /// Shows step `count`.
    void tutorial();
    /// A tap on the overlay: the next step.
    void touchToContinue();
    /// Asks "Are you ready?"; OK runs ready().
    void skip();
    /// Hides the overlay, shows the hand and starts the countdown from 180 s.
    void ready();

  protected:
    void onStart() override;

  private:
    void raise(std::initializer_list<engine::Canvas*> canvases, int order);
};

}  // namespace game

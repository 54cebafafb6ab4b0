#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
class GameObject;
}  // namespace engine

namespace game {

/// A panel that runs configured actions when it is shown and hidden and
/// hides through its animator's "Hide" state, whose end calls
/// "disablePanel".
class PopupController : public engine::Component {
  public:
    /// The animator must be given here: its end-of-hide event is hooked up
    /// when the controller is created.
    PopupController(engine::FrameAnimator* animator_, engine::GameObject* father_)
        : animator(animator_), father(father_) {}

    engine::FrameAnimator* animator = nullptr;  // not owned; may be null (hides at once)
    engine::GameObject* father = nullptr;       // the object disablePanel deactivates
    std::vector<std::function<void()>> onEnableEvents;
    std::vector<std::function<void()>> onDisableEvents;

    /// Plays "Hide"; without an animator the panel goes at once.
    void disable();
    /// Deactivates `father`.
    void disablePanel();

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game

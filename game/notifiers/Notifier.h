#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// A red dot on a menu button that shows when something behind the button
/// can be claimed or done. Each kind computes its own `counter` from the
/// models; nothing is kept between runs. Evaluated when created (the dot is
/// handed over with it) and again whenever the code that changes the
/// underlying state asks for a refresh.
class Notifier : public engine::Component {
  public:
    /// `redNote` is the dot, an object of the same scene.
    explicit Notifier(engine::GameObject& redNote) : redNote(&redNote) {}

    engine::GameObject* redNote;
    int counter = 0;

    /// Re-evaluates: setUI.
    void refresh() { setUI(); }

  protected:
    /// Recomputes `counter`, then shows the dot exactly when it is above 0.
    virtual void setUI() = 0;
    /// Shows the dot exactly when `counter` is above 0.
    void showDot();
    void onCreate() override { refresh(); }
};

}  // namespace game

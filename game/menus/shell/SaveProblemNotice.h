#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// A strip that tells the player their progress is not reaching the disk
/// ("Progress cannot be saved: the disk is full") while the store's writes
/// fail, and disappears once one succeeds. The store keeps retrying on its
/// own; this only shows what it reports. The menu and the battle show one.
class SaveProblemNotice : public engine::Component {
  public:
    static constexpr const char* lead = "Progress cannot be saved: ";

    /// Builds the notice, hidden, at `r` of `canvas`, drawn above the
    /// screen's popups.
    static SaveProblemNotice& build(engine::GameObject& canvas, engine::UiRect r);

    engine::GameObject* panel = nullptr;  // shown while writes fail
    engine::Text* message = nullptr;

  protected:
    void onUpdate(float dt) override;

  private:
    std::string shown_;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class GameObject;
}  // namespace engine

namespace game {

/// Base of the menu's popups: opens with the animator's "popupOpen", closes
/// with "popupClose" and deactivates its root 0.3 s later. The scene sets
/// the three references before the popup's object is first enabled; a popup
/// without an animator opens and closes without moving.
class PopupsBase : public engine::Component {
  public:
    engine::FrameAnimator* animator = nullptr;   // not owned; on the popup's panel
    engine::GameObject* parrent = nullptr;       // the popup's root object
    engine::AudioSource* audioSource = nullptr;  // the click sound

    /// Seconds the close animation runs before the root goes inactive.
    static constexpr float closeDelay = 0.3f;

    /// Plays "popupClose", deactivates the root after closeDelay and plays
    /// the click sound.
    virtual void onClose();
    /// Plays the click sound at the stored sound volume; silent at volume 0.
    void audioClick();

  protected:
    /// Plays "popupOpen" from its start.
    void onEnable() override;
    /// Waits closeDelay, then deactivates the root.
    engine::Routine disable();
};

}  // namespace game

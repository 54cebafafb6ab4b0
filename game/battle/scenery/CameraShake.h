#pragma once

namespace engine {
class FrameAnimator;
}

namespace game {

class CameraFollow;

/// Gives the camera's animator its shake states, "cameraVibrate1" (the
/// lightest) to "cameraVibrate4" (the heaviest): each shakes the view of
/// `follow` for a moment, strongest at its start. The battle plays them only
/// while the player's screen shake is on.
void addCameraShakes(engine::FrameAnimator& animator, CameraFollow& follow);

}  // namespace game

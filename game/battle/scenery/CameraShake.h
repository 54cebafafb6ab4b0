#pragma once

namespace engine {
class FrameAnimator;
}

namespace game {

class CameraFollow;

/// Gives the camera's animator its shake states, "cameraVibrate1" (the
/// lightest) to "cameraVibrate4" (the heaviest): each shakes the view of
/// `follow` for a moment, strongest at its start. With `enabled` false (the
/// player has turned screen shake off) the states play and hold the view still.
void addCameraShakes(engine::FrameAnimator& animator, CameraFollow& follow, bool enabled);

}  // namespace game

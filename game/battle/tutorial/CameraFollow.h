#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// Follows the hero smoothly between the section's bounds and moves the far
/// background layer by half of the camera's movement (parallax). Sits on the
/// camera's object. The battle flow sets the bounds per turn.
class CameraFollow : public engine::Component {
  public:
    /// The follower of the running battle, or nullptr.
    static inline CameraFollow* ins = nullptr;

    engine::GameObject* target = nullptr;  // the hero
    float smoothSpeed = 0.08f;             // fraction of the gap closed per frame
    engine::Vec3 offset{0, 2, -10};
    engine::Vec3 desiredPosition;
    engine::Vec3 smoothedPosition;
    float zoneLeft = 0;    // world x the camera does not pass leftwards
    float zoneRight = 20;  // world x the camera does not pass rightwards
    /// The far background layer; moved by half the camera's movement.
    engine::GameObject* layerBG2 = nullptr;
    engine::Vec3 posBefore;
    engine::Vec3 camMovementAmount;
    /// Follow the target (a heavy blow holds the camera still).
    bool isMove = true;

    /// One follow step; run every frame by onUpdate.
    void follow();

  protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate(float dt) override;
};

}  // namespace game

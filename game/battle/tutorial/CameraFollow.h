#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// Follows the hero smoothly between the section's bounds and moves the far
/// background layer by half of the camera's movement (parallax), the other
/// backdrop layers by their own shares. Sits on the camera's object. The
/// battle flow sets the bounds per turn.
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
    /// A backdrop layer that travels `share` of the camera's movement: near 1
    /// for the sky, which seems to stay put, below 0 for props in front of
    /// the fighters, which pass faster than the ground.
    struct Parallax {
        engine::GameObject* layer = nullptr;
        float share = 0;
    };
    std::vector<Parallax> layers;
    /// Where the shake puts the view away from where the camera follows,
    /// in world units; set by the camera's shake states, 0 when still.
    engine::Vec2 shake;
    engine::Vec3 posBefore;
    engine::Vec3 camMovementAmount;
    /// Follow the target (a heavy blow holds the camera still).
    bool isMove = true;

    /// One follow step; run every frame by onUpdate.
    void follow();

  private:
    engine::Vec2 shakeShown_;  // the shake the view carried after the last step

    /// Keeps the view where it is (a heavy blow), shaken as asked.
    void holdStill();

  protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate(float dt) override;
};

}  // namespace game

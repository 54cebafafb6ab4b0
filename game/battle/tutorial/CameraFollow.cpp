#include "game/battle/tutorial/CameraFollow.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void CameraFollow::onCreate() {
    ins = this;
    isMove = true;
}

void CameraFollow::onDestroy() {
    if (ins == this) ins = nullptr;
}

void CameraFollow::onUpdate(float /*dt*/) {
    if (isMove)
        follow();
    else
        holdStill();
}

void CameraFollow::holdStill() {
    auto& self = transform();
    const engine::Vec3 still = self.worldPosition() - engine::Vec3{shakeShown_.x, shakeShown_.y, 0};
    self.setWorldPosition(still + engine::Vec3{shake.x, shake.y, 0});
    shakeShown_ = shake;
}

void CameraFollow::follow() {
    if (!target) return;
    auto& self = transform();
    // Followed from where the camera is without its shake.
    posBefore = self.worldPosition() - engine::Vec3{shakeShown_.x, shakeShown_.y, 0};
    desiredPosition = target->transform().worldPosition() + offset;
    smoothedPosition = engine::lerp(posBefore, desiredPosition, std::clamp(smoothSpeed, 0.f, 1.f));
    engine::Vec3 position = posBefore;
    if (zoneLeft <= position.x && position.x <= zoneRight) position = smoothedPosition;
    // Held at the section's bounds; the depth stays the camera's.
    if (position.x > zoneRight) position = {zoneRight, smoothedPosition.y, -10};
    if (position.x < zoneLeft) position = {zoneLeft, smoothedPosition.y, -10};
    self.setWorldPosition(position + engine::Vec3{shake.x, shake.y, 0});
    shakeShown_ = shake;
    camMovementAmount = {posBefore.x - position.x, 0, 0};
    // The far layer travels half as far as the camera: it looks further away.
    if (layerBG2) layerBG2->transform().position.x += -0.5f * camMovementAmount.x;
    for (const Parallax& p : layers) p.layer->transform().position.x += -p.share * camMovementAmount.x;
}

}  // namespace game

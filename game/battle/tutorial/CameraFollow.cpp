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
    if (isMove) follow();
}

void CameraFollow::follow() {
    if (!target) return;
    auto& self = transform();
    posBefore = self.worldPosition();
    desiredPosition = target->transform().worldPosition() + offset;
    smoothedPosition = engine::lerp(posBefore, desiredPosition, std::clamp(smoothSpeed, 0.f, 1.f));
    engine::Vec3 position = posBefore;
    if (zoneLeft <= position.x && position.x <= zoneRight) position = smoothedPosition;
    // Held at the section's bounds; the depth stays the camera's.
    if (position.x > zoneRight) position = {zoneRight, smoothedPosition.y, -10};
    if (position.x < zoneLeft) position = {zoneLeft, smoothedPosition.y, -10};
    self.setWorldPosition(position);
    camMovementAmount = {posBefore.x - position.x, 0, 0};
    // The far layer travels half as far as the camera: it looks further away.
    if (layerBG2) layerBG2->transform().position.x += -0.5f * camMovementAmount.x;
}

}  // namespace game

/*
 * Lays a white copy of the rig's mesh over an enemy while its hit state plays. The strength is
 * read from the parent's animator at each draw, so there is no timer to start or reset.
 */
#include "game/battle/scenery/HitFlash.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

float HitFlash::whiteness() const {
    const engine::GameObject* root = gameObject().parent();
    const auto* animator = root ? root->getComponent<engine::FrameAnimator>() : nullptr;
    if (!animator || !animator->playing() || animator->currentState() != stateName) return 0;
    // Fades in a straight line: halfway through, at 0.075 s, the whiteness is 115.
    const float left = 1 - animator->stateTime() / seconds;
    return left > 0 ? strength * left : 0;
}

void HitFlash::draw(engine::RenderFrame& frame) const {
    const float white = whiteness();
    const auto* skeleton = white > 0 ? gameObject().getComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    skeleton->appendMesh(item.mesh, skeleton->placement());
    // Scaling by the vertex's own alpha keeps see-through parts see-through: an alpha of 128 under
    // a whiteness of 230 gives 115.
    for (engine::Vertex& v : item.mesh.vertices)
        v = {v.position, {255, 255, 255, static_cast<uint8_t>(white * static_cast<float>(v.color.a) / 255)}};
}

}  // namespace game

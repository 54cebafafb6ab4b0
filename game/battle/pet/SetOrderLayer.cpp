/*
 * Raises the draw order once, on start; an object without a Renderer is left alone.
 */
#include "game/battle/pet/SetOrderLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void SetOrderLayer::onStart() {
    if (auto* trail = gameObject().getComponent<engine::Renderer>()) trail->orderInLayer = trailOrder;
}

}  // namespace game

/*
 * Assembles a hidden root with the visible fire as its child, so activating a copy of the root is
 * enough to show the burst.
 */
#include "game/battle/pet/BossBurstBuilder.h"

#include "engine/anim/RigCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/battle/pet/EffectLook.h"
#include "game/battle/pet/ImpactEffect.h"

namespace game {

engine::GameObject& buildBossBurst(engine::Scene& scene) {
    // Centred on a boss's body, about 1.5 units above its feet.
    constexpr float size = 4.5f, bodyHeight = 1.5f;
    engine::GameObject& burst = scene.createObject("BossBurst");
    // The child sits at 1.5 - 0.96 * 4.5 = -2.82, and the clip draws 4.32 above that, back at 1.5.
    // addEffect returns it hidden, hence the switch on.
    addEffect(burst, "Fire", {EffectClip::impact, "fire", false}, {0, bodyHeight - burstHeight * size, 0},
              size, scene.engine().service<engine::RigCache>())
        .setActive(true);
    burst.addComponent<ImpactEffect>();
    burst.setActive(false);
    return burst;
}

}  // namespace game

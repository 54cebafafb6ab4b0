/*
 * Turns an effect description into a scaled child object playing the matching rig clip. The object
 * is created even without a rig cache, so callers can always use the returned reference.
 */
#include "game/battle/pet/EffectLook.h"

#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

const char* clipName(EffectClip clip) {
    switch (clip) {
        case EffectClip::slash:
            return "slash";
        case EffectClip::impact:
            return "impact";
        case EffectClip::fireball:
            return "fireball";
        case EffectClip::beam:
            return "beam";
        case EffectClip::ring:
            return "ring";
    }
    // Reached only by a value outside the enum; the switch has no default, which lets compilers
    // warn when a new clip is not handled.
    return "";
}

engine::GameObject& addEffect(engine::GameObject& parent, const char* name, const EffectLook& look,
                              engine::Vec3 at, float size, engine::RigCache* rigs) {
    engine::GameObject& object = parent.createChild(name);
    object.transform().position = at;
    object.transform().scale = {size, size, 1};
    if (rigs) {
        auto& anim = object.addComponent<engine::SkeletonAnimation>(rigs->get("effect"));
        if (look.skin) anim.setSkin(look.skin);
        anim.play(clipName(look.clip), look.loop);
        anim.sortingLayer = 1;
    }
    // Hidden last, after the animation is set up, so an owner only has to activate it.
    object.setActive(false);
    return object;
}

}  // namespace game

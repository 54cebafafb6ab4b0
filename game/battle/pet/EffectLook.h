#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RigCache;
}  // namespace engine

namespace game {

/// The clips of the effect rig the battle plays. An effect can play no
/// other, and start-up stops when the rig lacks one of these.
enum class EffectClip { slash, impact, fireball, beam, ring };
inline constexpr std::array everyEffectClip{EffectClip::slash, EffectClip::impact, EffectClip::fireball,
                                            EffectClip::beam, EffectClip::ring};

/// The clip's name in the effect rig.
const char* clipName(EffectClip clip);

/// What an effect of the battle looks like: a clip of the effect rig.
struct EffectLook {
    EffectClip clip;
    /// A skin of the effect rig, or nullptr for its base palette.
    const char* skin = nullptr;
    bool loop = true;
};

/// The effect rig draws its bursts ("impact", "slash") this far above its
/// object, per unit of size; the fireball, beam and ring clips sit on it.
constexpr float burstHeight = 0.96f;

/// A child `name` of `parent` at `at`, scaled by `size`, drawn in front of
/// the fighters with the effect rig playing `look` (nothing is drawn without
/// `rigs`). Hidden: the effect's owner shows it.
engine::GameObject& addEffect(engine::GameObject& parent, const char* name, const EffectLook& look,
                              engine::Vec3 at, float size, engine::RigCache* rigs);

}  // namespace game

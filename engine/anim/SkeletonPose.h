#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Affine.h"
#include "engine/anim/Rig.h"

namespace engine {

/// A rig posed at one moment of a clip: every bone's placement in rig space
/// and every shape's tint and visibility. Buffers are reused from one
/// evaluation to the next, so posing allocates only when the rig grows.
class SkeletonPose {
  public:
    /// Poses `rig` at `time` seconds of `clip` (nullptr: the setup pose).
    void evaluate(const Rig& rig, const RigClip* clip, float time);

    /// Bone placement in rig space, indexed like Rig::bones.
    const std::vector<Affine>& bones() const { return world_; }
    /// The local rotation (degrees) of a bone after the clip, for inspection.
    float rotation(int bone) const { return local_[size_t(bone)].rotation; }
    Vec2 translation(int bone) const { return local_[size_t(bone)].at; }
    Vec2 scale(int bone) const { return local_[size_t(bone)].scale; }
    /// Per shape, indexed like Rig::shapes.
    const std::vector<Color>& tints() const { return tint_; }
    bool visible(int shape) const { return visible_[size_t(shape)] != 0; }

  private:
    struct Local {
        Vec2 at;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    std::vector<Local> local_;
    std::vector<Affine> world_;
    std::vector<Color> tint_;
    std::vector<uint8_t> visible_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/anim/Affine.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a rig on its object and plays its clips on track 0. The rig is
/// shared (take it from the RigCache service); the animation owns only its
/// playback, skin and pose.
///
/// Each update advances the clip by the frame's game time (so the global
/// time scale applies) times `timeScale`, delivering the clip's events to
/// `events()` listeners during the object's update. draw() appends one
/// world-space mesh: the rig at the object's world position, scaled by the
/// rig's and the object's scale, turned by its rotation in the picture plane
/// and mirrored when the object faces the other way (rotation about y 180).
class SkeletonAnimation : public Renderer {
  public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const Rig> rig);
    /// Copies rig, skin, clip, time and scale; listeners stay with the original.
    SkeletonAnimation(const SkeletonAnimation& other);

    const std::shared_ptr<const Rig>& rig() const { return state_.rig(); }
    /// Switches rigs: playback stops and the rig's starting skin is taken.
    void setRig(std::shared_ptr<const Rig> rig);

    /// Plays a clip on track 0 from its start (see AnimationState::play).
    bool play(const std::string& name) { return state_.play(name); }
    bool play(const std::string& name, bool loop) { return state_.play(name, loop); }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    /// Event names of the playing clip, in time order.
    Signal<const std::string&>& events() { return state_.events; }
    /// Clip names of non-looping clips reaching their end.
    Signal<const std::string&>& completed() { return state_.completed; }

    /// Repaints with the named skin ("default" is the base palette). An
    /// unknown name logs an error, keeps the current skin and returns false.
    bool setSkin(const std::string& name);
    const std::string& skin() const;

    /// Multiplies game time for this animation only; 0 freezes it.
    float timeScale = 1;

    void draw(RenderFrame& frame) const override;
    /// Appends the posed rig mapped by `placement` (rig space to world).
    void appendMesh(MeshItem& mesh, const Affine& placement) const;
    /// Rig space to world for the object as it stands now.
    Affine placement() const;

  protected:
    void onUpdate(float dt) override;
    std::unique_ptr<Component> clone() const override;

  private:
    const SkeletonPose& pose() const;

    AnimationState state_;
    int skin_ = 0;
    // The pose, evaluated lazily for the rig, clip and time it was made for.
    // Main thread only.
    mutable SkeletonPose pose_;
    mutable const Rig* posedRig_ = nullptr;
    mutable const RigClip* posedClip_ = nullptr;
    mutable float posedTime_ = -1;
    mutable size_t lastVertices_ = 0;  // reserve hint for the next draw
};

}  // namespace engine

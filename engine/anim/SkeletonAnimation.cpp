/*
 * Turns a rig's playback state into one world-space mesh per draw. An update advances the clip
 * time, and the bones are posed later, when a mesh is asked for. The skin index is valid for the
 * current rig alone, so changing the rig resets it; it picks the palette and filters the shapes.
 * Without a rig nothing is drawn.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/anim/RigShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const Rig> rig) {
    setRig(std::move(rig));
}

// The pose cache and reserve hint keep their defaults, so the copy evaluates its own pose on first
// use.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Renderer(other), timeScale(other.timeScale), state_(other.state_), skin_(other.skin_) {}

std::unique_ptr<Component> SkeletonAnimation::clone() const {
    return std::make_unique<SkeletonAnimation>(*this);
}

void SkeletonAnimation::setRig(std::shared_ptr<const Rig> rig) {
    // Read before the move on the next line, which leaves `rig` null.
    skin_ = rig ? rig->startSkin : 0;
    state_.setRig(std::move(rig));
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    const int skin = rig() ? rig()->findSkin(name) : -1;
    if (skin < 0) {
        Log::error((rig() ? rig()->path : std::string("no rig")) + ": no skin '" + name + "'");
        return false;
    }
    skin_ = skin;
    return true;
}

const std::string& SkeletonAnimation::skin() const {
    static const std::string none;
    return rig() ? rig()->skinNames[size_t(skin_)] : none;
}

void SkeletonAnimation::onUpdate(float dt) {
    state_.update(dt * timeScale);
}

const SkeletonPose& SkeletonAnimation::pose() const {
    // Evaluates again only when rig, clip or time has changed, so two meshes at the same clip time
    // cost one evaluation.
    if (rig() && (posedRig_ != rig().get() || posedClip_ != state_.clip() || posedTime_ != state_.time())) {
        pose_.evaluate(*rig(), state_.clip(), state_.time());
        posedRig_ = rig().get();
        posedClip_ = state_.clip();
        posedTime_ = state_.time();
    }
    return pose_;
}

Affine SkeletonAnimation::placement() const {
    const Transform& t = gameObject().transform();
    float rotation = 0, sx = 1, sy = 1;
    // Rotations add and scales multiply up to the root: scales 2 and 3 with a rig scale of 0.1
    // give 0.6.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        rotation += o->transform().rotationZ;
        sx *= o->transform().scale.x;
        sy *= o->transform().scale.y;
    }
    const float s = rig() ? rig()->scale : 1;
    const Vec3 at = t.worldPosition();
    const Affine mirror{t.mirrored() ? -1.f : 1.f, 0, 0, 1, at.x, at.y};
    // The right factor applies first: the rig is scaled and turned about its origin, then flipped
    // in x and moved, so the flip leaves the world position alone.
    return mirror * Affine::make({}, rotation, sx * s, sy * s);
}

void SkeletonAnimation::appendMesh(MeshItem& mesh, const Affine& toWorld) const {
    if (!rig()) return;
    const Rig& r = *rig();
    const SkeletonPose& p = pose();
    const auto& palette = r.skins[size_t(skin_)];
    for (size_t i = 0; i < r.shapes.size(); ++i) {
        const RigShape& s = r.shapes[i];
        if (!p.visible(int(i))) continue;
        // An empty skin list means the shape shows in every skin.
        if (!s.skins.empty() && std::find(s.skins.begin(), s.skins.end(), skin_) == s.skins.end()) continue;
        const ShapeStyle style = RigShapes::toneOf(palette[size_t(s.color)], p.tints()[i], 1);
        const Affine shapeToWorld = toWorld * p.bones()[size_t(s.bone)];
        if (!s.outlineRing.empty() && style.outline.a > 0)
            RigShapes::appendFlat(mesh, shapeToWorld, s.outlineRing, style.outline);
        RigShapes::appendShaded(mesh, shapeToWorld, s.fill, style.light, style.dark);
    }
}

void SkeletonAnimation::draw(RenderFrame& frame) const {
    if (!rig()) return;
    DrawItem& item = frame.add();
    item.space = space;
    item.mesh.vertices.reserve(lastVertices_);
    item.mesh.indices.reserve(lastVertices_ * 3);
    appendMesh(item.mesh, placement());
    lastVertices_ = item.mesh.vertices.size();
}

}  // namespace engine

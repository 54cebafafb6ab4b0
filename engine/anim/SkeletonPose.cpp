/*
 * Turns a rig and a clip time into a world transform per bone and a tint and visibility per shape.
 * evaluate() starts from the rig's setup values, layers the clip's samples on top, then chains the
 * local placements from parent to child. Each call rebuilds all of it, so nothing carries over
 * from the previous pose.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>

namespace engine {
namespace {

/// Where `time` falls between keys: the key before (or the first) and the
/// eased fraction towards the next. Keys are sorted by time.
template <class Key>
std::pair<size_t, float> locate(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`; the one before it is current. With keys at 0, 1 and
    // 3, time 1.5 gives index 1 and f = 0.25, which Smooth eases to about 0.156.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return {0, 0.f};
    const size_t i = size_t(next - keys.begin()) - 1;
    if (next == keys.end()) return {i, 0.f};
    const Key& k = keys[i];
    const float span = next->time - k.time;
    float f = span > 0 ? (time - k.time) / span : 1.f;
    if (k.curve == RigCurve::Stepped) f = 0;
    if (k.curve == RigCurve::Smooth) f = f * f * (3 - 2 * f);
    return {i, f};
}

/// The interpolated (a, b) of a key list at `time`; `fallback` when empty.
Vec2 sample(const std::vector<RigKey>& keys, float time, Vec2 fallback) {
    if (keys.empty()) return fallback;
    const auto [i, f] = locate(keys, time);
    const RigKey& k = keys[i];
    // Also covers the last key, where keys[i + 1] would be past the end.
    if (f == 0) return {k.a, k.b};
    const RigKey& n = keys[i + 1];
    return {lerp(k.a, n.a, f), lerp(k.b, n.b, f)};
}

// Needs at least one key, which evaluate() checks before calling.
Color sampleColor(const std::vector<RigColorKey>& keys, float time) {
    const auto [i, f] = locate(keys, time);
    const Color a = keys[i].color;
    if (f == 0) return a;
    const Color b = keys[i + 1].color;
    auto mix = [f](uint8_t x, uint8_t y) { return uint8_t(std::clamp(lerp(x, y, f) + 0.5f, 0.f, 255.f)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

void SkeletonPose::evaluate(const Rig& rig, const RigClip* clip, float time) {
    const size_t boneCount = rig.bones.size();
    local_.resize(boneCount);
    world_.resize(boneCount);
    for (size_t i = 0; i < boneCount; ++i) {
        const RigBone& b = rig.bones[i];
        local_[i] = {b.at, b.rotation, b.scale};
    }
    tint_.assign(rig.shapes.size(), Color{});
    visible_.assign(rig.shapes.size(), 1);

    if (clip) {
        for (const RigBoneTimeline& tl : clip->bones) {
            Local& l = local_[size_t(tl.bone)];
            // Clip values are relative to the setup pose: rotation and translation add, scale
            // multiplies, so an empty list changes nothing.
            l.rotation += sample(tl.rotate, time, {}).x;
            l.at = l.at + sample(tl.translate, time, {});
            const Vec2 s = sample(tl.scale, time, {1, 1});
            l.scale = {l.scale.x * s.x, l.scale.y * s.y};
        }
        for (const RigShapeTimeline& tl : clip->shapes) {
            const size_t s = size_t(tl.shape);
            if (!tl.color.empty()) tint_[s] = sampleColor(tl.color, time);
            if (!tl.visible.empty()) {
                visible_[s] = tl.visible[locate(tl.visible, time).first].visible;
            }
        }
    }

    // Parents must precede their children in rig.bones, because world_[parent] is read in this
    // same pass.
    for (size_t i = 0; i < boneCount; ++i) {
        const Local& l = local_[i];
        const Affine local = Affine::make(l.at, l.rotation, l.scale.x, l.scale.y);
        const int parent = rig.bones[i].parent;
        world_[i] = parent < 0 ? local : world_[size_t(parent)] * local;
    }
}

}  // namespace engine

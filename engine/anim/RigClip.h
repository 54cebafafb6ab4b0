#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

/// How a key eases towards the next one.
enum class RigCurve { Linear, Smooth, Stepped };

/// One key of a bone timeline: rotation uses `a` (degrees), translation and
/// scale use (`a`, `b`). Values are offsets from the bone's setup pose:
/// rotation and translation add to it, scale multiplies it.
struct RigKey {
    float time = 0;  // seconds from the clip start
    float a = 0;
    float b = 0;
    RigCurve curve = RigCurve::Linear;
};

struct RigColorKey {
    float time = 0;
    Color color;  // multiplies the shape's colours
    RigCurve curve = RigCurve::Linear;
};

struct RigVisibleKey {
    float time = 0;
    bool visible = true;
    RigCurve curve = RigCurve::Stepped;  // visibility always holds until the next key
};

struct RigBoneTimeline {
    int bone = -1;
    std::vector<RigKey> rotate, translate, scale;
};

struct RigShapeTimeline {
    int shape = -1;
    std::vector<RigColorKey> color;
    std::vector<RigVisibleKey> visible;
};

/// A named moment of a clip, delivered to the animation's listeners when
/// playback passes it.
struct RigEvent {
    float time = 0;
    std::string name;
};

/// One animation of a rig. Keys and events are sorted by time and lie in
/// [0, duration]; the loader guarantees it.
struct RigClip {
    std::string name;
    float duration = 0;  // seconds, > 0
    bool loop = false;   // the default when play() is given no loop flag
    std::vector<RigBoneTimeline> bones;
    std::vector<RigShapeTimeline> shapes;
    std::vector<RigEvent> events;
};

}  // namespace engine

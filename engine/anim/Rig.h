#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/RigClip.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// A bone in its setup pose, relative to its parent. Parents come before
/// their children in Rig::bones, so one pass computes the whole tree.
struct RigBone {
    std::string name;
    int parent = -1;     // index into Rig::bones; -1 for the root
    Vec2 at;             // rig units
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
};

enum class RigShapeKind { Capsule, Ellipse, Rect, Polygon };

/// A piece of art fixed to a bone, in the bone's space (rig units, x along
/// the bone). Capsules run from `at` along the bone by `length`, radius
/// `size.x` at the start and `size.y` at the end; ellipses have radii
/// `size`; rects are `size` wide and high with corners rounded by `radius`;
/// polygons are `points`, star-shaped around their centre.
struct RigShape {
    std::string name;
    int bone = 0;
    RigShapeKind kind = RigShapeKind::Ellipse;
    Vec2 at;
    float angle = 0;  // degrees, about `at`
    Vec2 size;
    float length = 0;
    float radius = 0;
    std::vector<Vec2> points;
    int color = 0;           // index into Rig::colorNames
    float outline = -1;      // rig units; < 0 uses Rig::outline
    std::vector<int> skins;  // drawn only under these skins; empty: always
    /// Tessellated by the loader, in the bone's space: the fill's ring
    /// (counter-clockwise) and the outline's wider ring (empty without outline).
    std::vector<Vec2> fill, outlineRing;
};

/// A loaded rig: bones, shapes in draw order (back to front), a palette of
/// named colours, skins that repaint the palette, and clips. Immutable once
/// loaded and shared by every animation that shows it.
struct Rig {
    std::string path;   // the content file it came from
    float scale = 1;    // world units per rig unit
    float outline = 2;  // default outline width, rig units
    std::vector<RigBone> bones;
    std::vector<RigShape> shapes;
    std::vector<std::string> colorNames;
    /// skins[i][c]: colour c under skin i. Skin 0 is "default", the base palette.
    std::vector<std::string> skinNames;
    std::vector<std::vector<Color>> skins;
    int startSkin = 0;
    std::unordered_map<std::string, RigClip> clips;

    int findBone(const std::string& name) const;
    int findShape(const std::string& name) const;
    int findSkin(const std::string& name) const;
    int findColor(const std::string& name) const;
    const RigClip* findClip(const std::string& name) const;
};

}  // namespace engine

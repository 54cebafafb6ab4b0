#pragma once

#include "engine/render/RenderFrame.h"

namespace game {

/// The two places the chapters are fought in.
enum class Biome { ForestValley, FrozenPass };

/// What floats in the air of a place.
enum class Mote { Leaf, Snow };

/// The colours and the light of one level's place: the chapter chooses the
/// biome and its palette, the level the time of day (a chapter's twenty
/// levels run from morning to its last light).
struct SceneryLook {
    Biome biome = Biome::ForestValley;
    Mote mote = Mote::Leaf;
    engine::Color skyTop, skyBottom;
    /// The sun or the moon, its glow, where it stands (world units of the
    /// sky layer) and whether the stars are out (0: none, 1: full).
    engine::Color sun, sunGlow;
    float sunX = 0, sunY = 0;
    bool moon = false;
    float stars = 0;
    engine::Color cloud;
    engine::Color farRange, farPeak;   // the far mountains and their caps
    engine::Color nearRange, nearLit;  // the near range: trees or crags
    engine::Color turf, turfLit;       // the ground's top (grass or snow)
    engine::Color soil, soilDeep;      // the ground below it
    engine::Color stone, crack, root;  // the ground's details
    engine::Color fore, foreLit;       // the props standing in front of the fighters
    engine::Color moteColor;
    /// The light the boss brings: laid over the place when it enters.
    engine::Color bossLight;
};

/// The look of level `level` (1..20) of chapter `map` (1 or 2; any other
/// chapter is drawn as the first). Levels outside 1..20 are held at the ends.
SceneryLook sceneryLook(int map, int level);

/// `a` to `b` by `t` (0..1), every channel.
engine::Color mixColor(engine::Color a, engine::Color b, float t);

}  // namespace game

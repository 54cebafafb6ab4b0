#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct LevelMapContext;

struct GameAssets;
class PrePlay;

/// Builds the pre-play sheet (hidden), the menu's result popup for the skip
/// and the loading screen under the menu's canvas root; part of buildLevelMap.
PrePlay& buildPrePlaySheet(engine::GameObject& canvasRoot, const LevelMapContext& context);

}  // namespace game

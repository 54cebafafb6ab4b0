#pragma once

namespace engine {
class Scene;
}

namespace game {

class GameManager;
class ListCoins;

/// Builds the battle scene's fixed pickup sets once, before the fight: the
/// coin ring (a ListCoins object), the rubies, the materials and the item
/// pickup, every one inactive or free, and hands them to the battle
/// (`GameManager::_rubies`, `_materials`, `_itemsDrop`). Nothing of these is
/// created while fighting. Also makes sure the persistent enemy pool exists.
namespace DropSets {

constexpr int coinCount = 24;
constexpr int rubyCount = 4;
constexpr int materialCount = 6;
constexpr int itemCount = 2;

/// Returns the scene's coin list.
ListCoins& build(engine::Scene& scene, GameManager& battle);

}  // namespace DropSets
}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/player/HighScore.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// One chapter of the level map: its 20 level nodes and the two pictures of
/// the path between them. Owned by SelectLevel; the scene objects it points
/// at belong to the level map's pages.
class Chapter {
  public:
    /// One level node on the map.
    struct Level {
        std::string name;
        std::vector<engine::GameObject*> stars;
        /// The path from the previous node; null on the first node of the map.
        engine::Image* prevLine = nullptr;
        /// The marker of the level to play next.
        engine::GameObject* selected = nullptr;
        engine::GameObject* locked = nullptr;
        engine::GameObject* textLevel = nullptr;
        /// Calls SelectLevel::selectLevel with the node's 0-based index.
        engine::Button* btn = nullptr;

        /// Lock, marker and stars of level `level` (1-based) of chapter
        /// `chapterName` at the current difficulty. `data` is the node's own
        /// record. A node opens when the level before it has a record with a
        /// star; 1-1 is open on a fresh install.
        void setUI(const std::optional<HighScoreLevel>& data, const engine::SpriteRef& darkSprite,
                   const engine::SpriteRef& lightSprite, int level, const std::string& chapterName);
    };

    std::vector<Level> levels;  // level 1 first
    std::string chapterName;    // the map number as text: "1" or "2"
    engine::SpriteRef lightLineSprite, darkLineSprite;

    /// Refreshes every node from the records at DataHolder::selection().difficult.
    void setUI();

    /// The record that opens level `level` of map `chapterName`: the level
    /// before it, or 1-20 for level 1 of map 2; none for 1-1.
    static std::optional<HighScoreLevel> previousRecord(const std::string& chapterName, int level);
};

}  // namespace game

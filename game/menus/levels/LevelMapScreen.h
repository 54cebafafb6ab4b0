#pragma once

#include "game/battle/result/GameResult.h"

namespace engine {
class GameObject;
}

namespace game {

class Economy;
class EnemiesDefine;
class HighScore;
class Inventory;
class MainItemsDefine;
class PlayerData;
class SelectLevel;
class SkillData;
struct GameAssets;
struct GameConfig;
struct GameSave;
struct GameServices;
struct MenuSelection;

/// What the level map and its pre-play sheet are built with: the menu's
/// choice of level, the records, the player's record, the designer data,
/// the services, the economy that pays a skip and the result screen's needs.
struct LevelMapContext {
    MenuSelection& selection;
    GameSave& save;
    HighScore& records;
    PlayerData& player;
    Inventory& inventory;
    const SkillData& skills;
    const EnemiesDefine& enemies;
    const MainItemsDefine& items;
    GameConfig& config;
    GameServices& services;
    Economy& economy;
    const GameAssets& assets;
    ResultContext results;
};

/// Builds the level map and the pre-play sheet under the menu's canvas
/// root, both hidden. Opening the map is activating the returned screen's
/// object (the main menu's play button). Object paths, from the root:
///   SelectLevel/Back                         close the map
///   SelectLevel/Difficulty/Easy|Normal|Hard  difficulty tabs
///   SelectLevel/Next, SelectLevel/Prev       page arrows
///   SelectLevel/Page<p>/Level<n>             level node n (1..20) on page p (0..3)
///   SelectLevel/Notifier/Ok                  close the message panel
///   PrePlay/Play, PrePlay/Skip, PrePlay/Video, PrePlay/Close
///   PrePlay/OutSlot/Ignore, PrePlay/OutSlot/Ok
///   PrePlay/NoEnergy/Ok, PrePlay/NoSkip/Ok, PrePlay/VideoNotReady/Ok
SelectLevel& buildLevelMap(engine::GameObject& canvasRoot, const LevelMapContext& context);

}  // namespace game

#pragma once

namespace game {

class ComfortSettings;
class Economy;
class EnemiesDefine;
class PlayerData;
class SkillData;
struct GameAssets;
struct GameConfig;
struct GameSave;
struct GameServices;
struct MenuSelection;
class VolumeSettings;

/// What a battle needs from the game around it, handed over by the scene
/// builder: the running battle's values and constants, the menu's choice of
/// level, the player's record and skills, the economy that pays the
/// result, the services, the designer data and the volumes; and the
/// player's comfort choices of how the battle is shown.
struct BattleContext {
    GameSave& save;
    GameConfig& config;
    MenuSelection& selection;
    PlayerData& player;
    SkillData& skills;
    const EnemiesDefine& enemies;
    Economy& economy;
    GameServices& services;
    const GameAssets& assets;
    VolumeSettings& volumes;
    /// Screen shake, hit flashes and hold-to-attack.
    const ComfortSettings& comfort;
};

}  // namespace game

#pragma once

namespace game {

class AnalyticsManager;
class PlayerData;
class TutorialData;
struct GameSave;

/// What the menu tutorial is built with: the records of the sequences done,
/// the player (name, stored level, purchase points), the battle values that
/// say the menu opened to pick the next level, the analytics, and the
/// session's running flag that key chests, crafting and skill upgrades read.
struct TutorialContext {
    TutorialData& records;
    const PlayerData& player;
    const GameSave& battle;
    AnalyticsManager& analytics;
    bool& isTutorialing;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

/// The values of the running battle shared by the hero, the enemies and the
/// pet. One set per game session (current()); the battle flow resets the
/// flags at the start of every battle. What a battle takes is kept by the
/// battle itself (BattleTakings), not here.
struct GameSave {
    /// The running session's values.
    static GameSave& current();

    int damageAtt = 80;
    int damageRotation = 80;
    int damageSkill2 = 100;
    int damageSkill3 = 100;
    int damagePet = 80;
    int minGetCoin = 1;
    int maxGetCoin = 10;
    int heroOneHit = 15;     // percent: a hit on an enemy is critical
    int heroGetOneHit = 10;  // percent: a hit on the hero is critical
    std::string levelName;
    /// Input and hero actions are blocked (from battle start to the intro's end).
    bool gamePasue = false;
    /// The battle is decided: input, releases and the hero's movement stop.
    bool endGame = false;
    /// The result's next button was used: the menu opens the next level.
    bool isNextGame = false;

    // Thin wrappers over the preference store, with its defaults.
    static void setPrefsInt(const std::string& key, int value);
    static int getPrefsInt(const std::string& key);
    static void setPrefsStr(const std::string& key, const std::string& value);
    static std::string getPrefsStr(const std::string& key);
};

}  // namespace game

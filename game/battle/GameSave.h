#pragma once

#include <array>
#include <string>

namespace game {

/// The values of the running battle shared by the hero, the enemies, the
/// pet, the pickups and the result screen. One set per process; the battle
/// flow resets the takings and flags at the start of every battle.
struct GameSave {
    static inline int damageAtt = 80;
    static inline int damageRotation = 80;
    static inline int damageSkill2 = 100;
    static inline int damageSkill3 = 100;
    static inline int damagePet = 80;
    static inline int minGetCoin = 1;
    static inline int maxGetCoin = 10;
    static inline int heroOneHit = 15;     // percent: a hit on an enemy is critical
    static inline int heroGetOneHit = 10;  // percent: a hit on the hero is critical
    static inline int getCoin = 0;
    static inline int getExp = 0;
    static inline int getRuby = 0;
    /// Materials collected this battle; index = material id - 1.
    static inline std::array<int, 12> itemsEat{};
    static inline std::string levelName;
    /// Input and hero actions are blocked (from battle start to the intro's end).
    static inline bool gamePasue = false;
    /// The battle is decided: input, releases and the hero's movement stop.
    static inline bool endGame = false;
    /// The result's next button was used: the menu opens the next level.
    static inline bool isNextGame = false;

    static void resetItemEat() { itemsEat.fill(0); }

    // Thin wrappers over the preference store, with its defaults.
    static void setPrefsInt(const std::string& key, int value);
    static int getPrefsInt(const std::string& key);
    static void setPrefsStr(const std::string& key, const std::string& value);
    static std::string getPrefsStr(const std::string& key);

    /// Back to the values at program start (a restarted game).
    static void reset();
};

}  // namespace game

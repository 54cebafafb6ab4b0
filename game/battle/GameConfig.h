#pragma once

namespace game {

/// Gameplay constants of the battle, process-wide. The volumes are read from
/// the store when a battle scene is created; the drop bonuses are set from
/// the passive skills at battle start.
struct GameConfig {
    static inline int percentRubyDropBase = 30;
    static inline int addGoldDropBase = 0;
    static inline int addExpDropBase = 0;
    static inline float soundVolume = 0;
    static inline float musicVolume = 0;
    static inline int numPlayAgain_video = 1;
    static inline int numPlayAgain_ruby = 3;
    static inline float timeOutAttack = 2.0f;
    static inline int maxEnemiesPlaying = 7;
    static inline float difficultNormal = 0.5f;
    static inline float difficultHard = 0.7f;

    /// Back to the values at program start (a restarted game).
    static void reset();
};

}  // namespace game

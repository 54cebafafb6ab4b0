#pragma once

namespace game {

/// Gameplay constants of the battle, one set per game session (current()).
/// The drop bonuses are set from the passive skills at battle start.
struct GameConfig {
    /// The running session's constants.
    static GameConfig& current();

    int percentRubyDropBase = 30;
    int addGoldDropBase = 0;
    int addExpDropBase = 0;
    int numPlayAgain_video = 1;
    int numPlayAgain_ruby = 3;
    float timeOutAttack = 2.0f;
    int maxEnemiesPlaying = 7;
    float difficultNormal = 0.5f;
    float difficultHard = 0.7f;
};

}  // namespace game

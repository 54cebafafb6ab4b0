#pragma once

namespace engine {
class Random;
}

namespace game {

class EnemiesDefine;
struct GameConfig;
class LevelData;

/// What a skipped level pays instead of a battle, estimated from its
/// enemies: every (name, count, level) triple of turn1, turn2, turn3 and
/// boss counts once whatever its count, with its experience (raised by the
/// "ADD-EXP" percentage), a gold draw of 2..24 and a ruby roll of 29 in 100.
struct SkipEstimate {
    int exp = 0;
    int gold = 0;
    int ruby = 0;

    static constexpr int minGold = 2;
    static constexpr int maxGold = 24;

    /// Draws in the order of the triples: gold, then the ruby roll. An enemy
    /// name missing from `enemies` still draws gold and a ruby but gives no
    /// experience (content checks keep levels to known enemies).
    /// The battle constants give the experience bonus (addExpDropBase)
    /// and the ruby chance (percentRubyDropBase).
    static SkipEstimate estimate(const LevelData& level, const EnemiesDefine& enemies,
                                 const GameConfig& config, engine::Random& random);
};

}  // namespace game

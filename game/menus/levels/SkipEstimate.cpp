#include "game/menus/levels/SkipEstimate.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/GameConfig.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/LevelData.h"

namespace game {
namespace {

int levelNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;  // content checks reject such levels; count it as level 0
    }
}

}  // namespace

SkipEstimate SkipEstimate::estimate(const LevelData& level, const EnemiesDefine& enemies,
                                    const GameConfig& config, engine::Random& random) {
    SkipEstimate result;
    for (const auto* turn : {&level.turn1, &level.turn2, &level.turn3, &level.boss}) {
        // Whole (name, count, level) triples only: a trailing part is ignored.
        for (size_t i = 0; i + 2 < turn->size(); i += 3) {
            if (const auto* enemy = enemies.getEnemies((*turn)[i])) {
                // The level as written, not lowered by one as the battle does.
                const int e = enemy->getExp(levelNumber((*turn)[i + 2]));
                result.exp += e + e * config.addExpDropBase / 100;
            }
            result.gold += random.rangeInclusive(minGold, maxGold);
            if (random.rangeInclusive(1, 100) < config.percentRubyDropBase) result.ruby += 1;
        }
    }
    return result;
}

}  // namespace game

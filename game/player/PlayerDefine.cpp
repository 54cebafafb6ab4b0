/*
 * Computes level-based stats in two ways: compound growth from a base value, and a lookup in a
 * comma-separated row.
 */
#include "game/player/PlayerDefine.h"

#include <cmath>
#include <sstream>

#include "engine/core/Saturate.h"

namespace game {

int PlayerDefine::grown(int base, double growthPercent, int curlevel) {
    const double factor = std::pow(1 + growthPercent / 100, curlevel);
    const float product = static_cast<float>(factor) * static_cast<float>(base);
    return engine::saturatingTrunc(product);
}

int PlayerDefine::getValueStat(int level, int type) const {
    std::istringstream row(playerStats.at(static_cast<size_t>(level)));
    std::string cell;
    // Reading stops after cell `type`: type 3 reads four cells, a negative type none, and stoi
    // then throws on the empty string.
    for (int i = 0; i <= type; ++i)
        if (!std::getline(row, cell, ','))
            throw std::out_of_range("playerStats row " + std::to_string(level));
    return std::stoi(cell);
}

}  // namespace game

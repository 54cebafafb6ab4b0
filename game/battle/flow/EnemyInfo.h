#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// One row of the developer info panel: an enemy's name, level and stats.
class EnemyInfo : public engine::Component {
  public:
    /// Name, attack, defence and hit points, in this order.
    std::array<engine::Text*, 4> texts{};

    /// `level` is 0-based; the row shows level + 1.
    void onShow(const std::string& name, int level, int att, int def, int hp);
};

}  // namespace game

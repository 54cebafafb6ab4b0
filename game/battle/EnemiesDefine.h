#pragma once

#include <vector>

#include "game/battle/EnemyDefine.h"
#include "game/data/DataModel.h"

namespace game {

/// The table of enemy kinds, stored once and read back on later starts.
class EnemiesDefine : public DefineModel<EnemiesDefine> {
public:
    std::vector<EnemyDefine> list;

    /// The first row named exactly `enemyName`, or nullptr.
    const EnemyDefine* getEnemies(const std::string& enemyName) const {
        for (const auto& row : list)
            if (row._name == enemyName) return &row;
        return nullptr;
    }

    std::string storageKey() const override { return "EnemiesDefine"; }
    template <class F>
    void fields(F& f) {
        f("list", list);
    }
};

}  // namespace game

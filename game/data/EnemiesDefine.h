#pragma once

#include <vector>

#include "game/data/DataModel.h"
#include "game/data/EnemyDefine.h"

namespace game {

/// The table of enemy kinds, stored once and read back on later starts.
class EnemiesDefine : public DefineModel<EnemiesDefine> {
  public:
    std::vector<EnemyDefine> list;

    /// Reads the stored table back, keeping its rows, and adds the shipped
    /// rows of kinds it does not name (kinds added to the game after the
    /// save was made), saving when it added any: an enemy whose kind has no
    /// row could not be scaled.
    void loadFromPref(const GameAssets& content) override {
        const std::vector<EnemyDefine> shipped = list;
        DefineModel<EnemiesDefine>::loadFromPref(content);
        bool added = false;
        for (const auto& row : shipped)
            if (!getEnemies(row._name)) {
                list.push_back(row);
                added = true;
            }
        if (added) save();
    }

    /// The first row named exactly `enemyName`, or nullptr.
    const EnemyDefine* getEnemies(const std::string& enemyName) const {
        for (const auto& row : list)
            if (row._name == enemyName) return &row;
        return nullptr;
    }

    std::string storageKey() const override { return "EnemiesDefine"; }
    /// The designer-file check, run again on a stored copy.
    std::string problem(const GameAssets& content) const override;
    template <class F>
    void fields(F& f) {
        f("list", list);
    }
};

}  // namespace game

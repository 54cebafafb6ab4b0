#pragma once

#include <string>
#include <vector>

#include "game/data/DataModel.h"

namespace game {

/// The player's stat curve and VIP thresholds. A designer definition: the
/// first run stores the built-in values, later runs lay the stored copy over them.
class PlayerDefine : public DefineModel<PlayerDefine> {
  public:
    /// Row r: comma-separated integers; index 3 is the experience needed to
    /// complete level r - 1. Rows 1..99 are read, row 0 never.
    std::vector<std::string> playerStats;
    int baseDef = 0;     // at level 0
    int baseDamage = 0;  // attack at level 0
    int baseHp = 0;
    double increDefPerLevel = 0;  // growth per level, percent
    double increDamagePerLevel = 0;
    double increHpPerLevel = 0;
    std::vector<float> iapGiftPoint;  // purchase points of each VIP tier, ascending

    std::string storageKey() const override { return "PlayerDefine"; }

    // Base stats of a 0-based level: base x (1 + growth / 100)^level, the
    // power in double precision, the product in single, truncated.
    int getHP(int curlevel) const { return grown(baseHp, increHpPerLevel, curlevel); }
    int getATK(int curlevel) const { return grown(baseDamage, increDamagePerLevel, curlevel); }
    int getDEF(int curlevel) const { return grown(baseDef, increDefPerLevel, curlevel); }
    /// Integer `type` of row `level`. The content check guarantees rows 1..99
    /// with at least four integers.
    int getValueStat(int level, int type) const;
    int getEXP(int curlevel) const { return getValueStat(curlevel, 3); }
    /// The designer-file check, run again on a stored copy.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("playerStats", playerStats);
        f("baseDef", baseDef);
        f("baseDamage", baseDamage);
        f("baseHp", baseHp);
        f("increDefPerLevel", increDefPerLevel);
        f("increDamagePerLevel", increDamagePerLevel);
        f("increHpPerLevel", increHpPerLevel);
        f("iapGiftPoint", iapGiftPoint);
    }

    static int grown(int base, double growthPercent, int curlevel);
};

}  // namespace game

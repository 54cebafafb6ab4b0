#pragma once

#include <string>

#include "game/items/IncreaTarget.h"
#include "game/items/TypeBonus.h"

namespace game {

/// One bonus of a piece of equipment. The bonus at upgrade level L is
/// value + increaPerlevel x L, computed in single precision.
class OptionItem {
  public:
    float value = 0;  // the bonus at upgrade level 0
    TypeBonus type = TypeBonus::ADD;
    IncreaTarget increTarget = IncreaTarget::DEF;
    float increaPerlevel = 0;  // added per upgrade level

    /// The bonus at `curLevel`, truncated toward zero.
    int getValue(int curLevel) const;
    /// "Defense", "Attack", "Hp", "Speed", "Crit Damage"; "" for other targets.
    std::string getTypeString() const;
    /// "+12%" for a percentage, "+12" for a flat bonus, at `curLevel`.
    std::string getOldString(int curLevel) const;
    /// The same text after the next upgrade.
    std::string getNewString(int curLevel) const;
    /// What the upgrades up to `curLevel` have added.
    std::string getBonusString(int curLevel) const;
    std::string getOpDes(int curLevel) const;
    /// The popup line with its colour tags.
    std::string getOpDesRichText(int curLevel) const;

    template <class F>
    void fields(F& f) {
        f("value", value);
        f("type", type);
        f("increTarget", increTarget);
        f("increaPerlevel", increaPerlevel);
    }

  private:
    float valueAt(int curLevel) const { return value + increaPerlevel * static_cast<float>(curLevel); }
    std::string signedText(float amount) const;
};

}  // namespace game

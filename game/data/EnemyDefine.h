#pragma once

#include <cmath>
#include <string>

#include "engine/core/Saturate.h"

namespace game {

/// The base stats of one enemy kind.
struct EnemyDefine {
    std::string _name;
    int hp = 0;
    int damage = 0;
    int defense = 0;
    int exp = 0;
    float speed = 0;     // seconds per world unit: larger is slower
    float increase = 1;  // growth factor per level

    /// Experience at `level`: exp × increase^level in single precision, truncated.
    int getExp(int level) const {
        return engine::saturatingTrunc(static_cast<float>(exp) *
                                       std::pow(increase, static_cast<float>(level)));
    }

    template <class F>
    void fields(F& f) {
        f("_name", _name);
        f("hp", hp);
        f("damage", damage);
        f("defense", defense);
        f("exp", exp);
        f("speed", speed);
        f("increase", increase);
    }
};

}  // namespace game

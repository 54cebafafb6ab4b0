#pragma once

#include "game/common/Item.h"

namespace game {

/// One black-market offer: a reward item and its price in rubies. Its
/// picture follows from the kind and the code, so a reloaded offer shows
/// the same one.
struct ItemInBM : Common::Item {
    int price = 0;

    template <class F>
    void fields(F& f) {
        Common::Item::fields(f);
        f("price", price);
    }
};

}  // namespace game

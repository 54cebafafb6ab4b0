#pragma once

#include "game/items/NItem.h"

namespace game {

/// A crafting material; a battle drops minDrop..maxDrop of it.
class ResourceItem : public NItem {
  public:
    int minDrop = 1;
    int maxDrop = 1;

    template <class F>
    void fields(F& f) {
        NItem::fields(f);
        f("minDrop", minDrop);
        f("maxDrop", maxDrop);
    }
};

}  // namespace game

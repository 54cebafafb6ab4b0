#pragma once

#include <string>

namespace game {

/// An owned item: the definition's code and this item's own key
/// (code, "|", running number, e.g. "ARMOR-KAIRO-WHITE|1").
class ItemInven {
  public:
    std::string code;
    std::string key;

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("key", key);
    }
};

}  // namespace game

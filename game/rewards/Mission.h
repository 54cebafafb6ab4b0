#pragma once

#include <string>

#include "game/event/GiftSlot.h"

namespace game {

/// A daily task of the catalogue: count one progress code up to `number`,
/// then pay `gift` once.
class Mission {
  public:
    /// The progress code counted ("KILL-MONS").
    std::string code;
    /// Task text; "#VALUE" stands for the target.
    std::string detail;
    std::string icon;  // sprite path
    int number = 0;
    Event::GiftSlot::Gift gift;

    /// detail with every "#VALUE" replaced by `number`.
    std::string getDetail() const;

    template <class F>
    void fields(F& f) {
        missionFields(f);
    }

  protected:
    template <class F>
    void missionFields(F& f) {
        f("code", code);
        f("detail", detail);
        f("icon", icon);
        f("number", number);
        f("gift", gift);
    }
};

/// Replaces every "#VALUE" in `text` with `value`.
std::string replaceValue(const std::string& text, const std::string& value);

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class RubyTabSlot;

/// The gem packs tab: one slot per gem pack of the catalogue.
class RubyTab : public engine::Component {
  public:
    std::vector<RubyTabSlot*> slots;

    /// Shows every pack again (after one was obtained, its banner goes).
    void refresh();
};

}  // namespace game

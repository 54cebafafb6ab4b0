/*
 * Redraws the gem packs by calling SetUI on each slot.
 */
#include "game/menus/shop/RubyTab.h"

#include "game/menus/shop/RubyTabSlot.h"

namespace game {

void RubyTab::refresh() {
    for (auto* slot : slots) slot->SetUI();
}

}  // namespace game

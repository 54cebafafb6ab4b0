#pragma once

#include <vector>

#include "game/chests/ChestDraw.h"
#include "game/chests/ChestType.h"

namespace game {

class MainItemsDefine;

class Inventory;
class PlayerData;
struct ChestsData;

/// Opens chests and pays what they give: one or ten at a time, with keys of
/// the kind, for rubies, or (one at a time, kinds 0..2) with the waiting
/// free key. Every opening checks first and refuses with a code before it
/// takes or gives anything:
///   "OUT_OF_SLOT"       fewer free material slots than chests opened
///   "NOT_ENOUGHT_KEY"   fewer keys of the kind than chests opened
///   "NOT_ENOUGHT_RUBY"  the price is more than the player has
///   "NO_FREE_KEY"       no free key of the kind waits
/// An accepted opening pays once, then gives each drawn item to the
/// inventory; it returns them in the order drawn.
class ChestOpening {
  public:
    ChestOpening(PlayerData& player, Inventory& inventory, const ChestsData& chests,
                 const MainItemsDefine& catalogue);

    /// Opens `count` (1 or 10) chests with keys of the kind, taking exactly
    /// `count` keys.
    std::vector<ChestItem> useKeys(ChestType type, int count);
    /// Opens `count` (1 or 10) chests for Chests::rubyX1 or rubyX10 rubies;
    /// held keys are untouched.
    std::vector<ChestItem> buy(ChestType type, int count);
    /// Opens one chest with the kind's waiting free key; the next countdown
    /// of the kind starts now.
    std::vector<ChestItem> openFree(ChestType type);

  private:
    void requireSlots(int count) const;
    std::vector<ChestItem> give(ChestType type, int count);

    PlayerData& player_;
    Inventory& inventory_;
    const ChestsData& chests_;
    const MainItemsDefine& catalogue_;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

class Inventory;
class PlayerData;

/// The pre-play sheet's way into a battle, as a model-level operation: the
/// screen shows its warnings, this decides and pays. The menu's PrePlay
/// screen wraps it.
class PlayPath {
  public:
    /// Pays from `player`; checks the free material slots of `inventory`.
    PlayPath(PlayerData& player, const Inventory& inventory) : player_(player), inventory_(inventory) {}

    enum class Outcome {
        Started,         // energy spent, play counted, the loading screen is due
        OutOfSlots,      // fewer than 3 free material slots: the inventory warning
        NotEnoughEnergy  // "NOT_ENOUGHT_ENERGY": nothing spent or counted
    };

    /// What the inventory warning interrupted: "PLAY", "SKIP" or empty.
    std::string checkSlotFrom;

    /// The play button: checks the free material slots, then pays.
    Outcome play();
    /// Ignoring the inventory warning after play: pays without the slot check.
    Outcome onIgnore();

    static constexpr int energyCost = 10;
    static constexpr int freeSlotsNeeded = 3;

  private:
    Outcome pay();

    PlayerData& player_;
    const Inventory& inventory_;
};

}  // namespace game

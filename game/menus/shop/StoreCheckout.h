#pragma once

#include <string>

namespace game {

class BattleNotice;
class OutOfSlotItem;
class ShopObtain;
class SpecialSoundManager;

namespace Services::Purchase {
class IPurchaseService;
}

/// A money offer's buy button, wherever it shows (the shop's tabs, the
/// starter-pack offer): asks the store for the offer. What the offer gives
/// comes later, when the store delivers it; a store that sells nothing is
/// said plainly and nothing is given. An offer the inventory has no room
/// for is not asked for: the out-of-slot message shows instead.
class StoreCheckout {
  public:
    static constexpr const char* notAvailable = "Purchases are not available in this version.";

    StoreCheckout(Services::Purchase::IPurchaseService& purchases, const ShopObtain& obtain,
                  SpecialSoundManager& sound)
        : purchases_(purchases), obtain_(obtain), sound_(sound) {}

    /// The scene's notice box, set by the scene builder once it is built.
    BattleNotice* notice = nullptr;
    /// The menu's out-of-slot popup; without one (in a battle) the notice
    /// box shows its message.
    OutOfSlotItem* outSlot = nullptr;

    void buy(const std::string& storeId);

  private:
    void noRoom();

    Services::Purchase::IPurchaseService& purchases_;
    const ShopObtain& obtain_;
    SpecialSoundManager& sound_;
};

}  // namespace game

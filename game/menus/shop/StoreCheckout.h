#pragma once

#include <string>

namespace game {

class BattleNotice;

namespace Services::Purchase {
class IPurchaseService;
}

/// A money offer's buy button, wherever it shows (the shop's tabs, the
/// starter-pack offer): asks the store for the offer. What the offer gives
/// comes later, when the store delivers it; a store that sells nothing is
/// said plainly and nothing is given.
class StoreCheckout {
  public:
    static constexpr const char* notAvailable = "Purchases are not available in this version.";

    explicit StoreCheckout(Services::Purchase::IPurchaseService& purchases) : purchases_(purchases) {}

    /// The scene's notice box, set by the scene builder once it is built.
    BattleNotice* notice = nullptr;
    /// Whether the last request reached a store (false: the notice said so).
    bool lastTaken = false;

    void buy(const std::string& storeId);

  private:
    Services::Purchase::IPurchaseService& purchases_;
};

}  // namespace game

#pragma once

#include "game/services/purchase/IPurchaseService.h"

namespace game::Services::Purchase {

/// The store of a machine without one: it sells nothing. Developers and
/// tests make it deliver an offer (the console's `shop obtain`), as a real
/// store does once a purchase is paid.
class LocalStoreService : public IPurchaseService {
  public:
    /// Always false: purchases are not available in this version.
    bool Buy(const std::string& productId) override;
    /// Delivers `productId` as a paid purchase.
    void deliver(const std::string& productId) { offerObtained(productId); }
};

}  // namespace game::Services::Purchase

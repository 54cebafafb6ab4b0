#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace game::Services::Purchase {

/// The store that sells the shop's money offers. Offers are named by their
/// store id: the offer kind's name for packages and gem packs
/// ("GemPackage1"), the offer's code for the items tab ("GoldenKey5").
class IPurchaseService {
  public:
    virtual ~IPurchaseService() = default;

    /// Asks the store to sell `productId`. False when this store sells
    /// nothing (nothing is taken or given); true when the store took the
    /// request, whose offer reaches offerObtained once it is paid.
    virtual bool Buy(const std::string& productId) = 0;

    /// Raised on the game loop with the store id of every offer the store
    /// delivered, whether or not this run asked for it (a purchase finished
    /// after a restart arrives too).
    engine::Signal<const std::string&> offerObtained;
};

}  // namespace game::Services::Purchase

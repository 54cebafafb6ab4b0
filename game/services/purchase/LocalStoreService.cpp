/*
 * Turns down each purchase request with a log line and false, without raising offerObtained
 * itself.
 */
#include "game/services/purchase/LocalStoreService.h"

#include "engine/core/Log.h"

namespace game::Services::Purchase {

bool LocalStoreService::Buy(const std::string& productId) {
    engine::Log::info("store: no store on this machine; " + productId + " not sold");
    return false;
}

}  // namespace game::Services::Purchase

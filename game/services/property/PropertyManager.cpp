/*
 * Creates the store-backed property service on the first request and returns that same instance
 * afterwards.
 */
#include "game/services/property/PropertyManager.h"

#include "game/services/property/LocalStorePropertyService.h"

namespace game {

Services::Property::IPropertyService& PropertyManager::PropertyService() {
    if (!service_) service_ = std::make_unique<Services::Property::LocalStorePropertyService>();
    return *service_;
}

}  // namespace game

#pragma once

#include <memory>

#include "game/extras/DontDestroyBehaviour.h"
#include "game/services/property/IPropertyService.h"

namespace game {

/// The persistent owner of the property service.
class PropertyManager : public DontDestroyBehaviour<PropertyManager> {
  public:
    /// The shared service, created on first use.
    Services::Property::IPropertyService& PropertyService();

  private:
    std::unique_ptr<Services::Property::IPropertyService> service_;
};

}  // namespace game

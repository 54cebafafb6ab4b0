#pragma once

#include "game/services/property/IPropertyService.h"

namespace game::Services::Property {

/// The property service over the preference store. A date-time is kept as
/// the decimal text of its 64-bit binary form, a flag as 1 or 0; every write
/// is flushed to disk before Set returns.
class LocalStorePropertyService : public IPropertyService {
  public:
    bool HasKey(Key key) const override;
    void DeleteKey(Key key) override;
    engine::DateTime GetDateTime(Key key) const override;
    bool GetBool(Key key) const override;
    void Set(Key key, engine::DateTime value) override;
    void Set(Key key, bool value) override;
};

}  // namespace game::Services::Property

#pragma once

#include "engine/core/DateTime.h"

namespace game::Services::Property {

/// Typed values (a date-time or a flag) under a small set of named keys,
/// written to disk at once.
class IPropertyService {
  public:
    enum class Key {
        NextShowingAdsDateTime = 0,
        EndDiscountStarterPackageWithNoAdsDateTime = 1,
        NoAdsBool = 2,
    };

    virtual ~IPropertyService() = default;
    virtual bool HasKey(Key key) const = 0;
    virtual void DeleteKey(Key key) = 0;
    /// The stored moment, or 0001-01-01 00:00:00 when none is stored.
    virtual engine::DateTime GetDateTime(Key key) const = 0;
    /// False when absent; otherwise whether the stored integer is 1.
    virtual bool GetBool(Key key) const = 0;
    virtual void Set(Key key, engine::DateTime value) = 0;
    virtual void Set(Key key, bool value) = 0;
};

/// The store key of a member: its name ("NoAdsBool").
const char* keyName(IPropertyService::Key key);

}  // namespace game::Services::Property

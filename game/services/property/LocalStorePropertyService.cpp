/*
 * Maps property keys to named entries of the preference store and converts date-times and flags to
 * and from what is kept there. The store is looked up through Prefs on each call, so this class
 * holds no state of its own and depends on the one the session installs.
 */
#include "game/services/property/LocalStorePropertyService.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/data/Prefs.h"

namespace game::Services::Property {

// Values are saved under these strings, so changing one cuts the game off from what was stored
// under the old name.
const char* keyName(IPropertyService::Key key) {
    switch (key) {
        case IPropertyService::Key::NextShowingAdsDateTime:
            return "NextShowingAdsDateTime";
        case IPropertyService::Key::EndDiscountStarterPackageWithNoAdsDateTime:
            return "EndDiscountStarterPackageWithNoAdsDateTime";
        case IPropertyService::Key::NoAdsBool:
            return "NoAdsBool";
    }
    // Reached only by a number cast to Key that matches no member.
    throw std::invalid_argument("unknown property key");
}

bool LocalStorePropertyService::HasKey(Key key) const {
    return Prefs::store().hasKey(keyName(key));
}

void LocalStorePropertyService::DeleteKey(Key key) {
    Prefs::store().deleteKey(keyName(key));
}

engine::DateTime LocalStorePropertyService::GetDateTime(Key key) const {
    if (!HasKey(key)) return engine::DateTime::minValue();
    const std::string text = Prefs::store().getString(keyName(key));
    long long binary = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    try {
        // Both tests are needed: from_chars reads "12x" as 12 without an error and merely stops at
        // the x. The throw shares the handler below with a std::invalid_argument from fromBinary.
        if (ec != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("not a number");
        // Whatever kind was stored, the reading is the same local moment.
        auto moment = engine::DateTime::fromBinary(binary);
        moment.kind = engine::DateTime::Kind::Local;
        return moment;
    } catch (const std::invalid_argument&) {
        // Only Set writes this key; a damaged value reads as never set
        // rather than stopping the game.
        engine::Log::error(std::string("stored ") + keyName(key) + " is not a date-time: " + text);
        return engine::DateTime::minValue();
    }
}

bool LocalStorePropertyService::GetBool(Key key) const {
    return HasKey(key) && Prefs::store().getInt(keyName(key)) == 1;
}

void LocalStorePropertyService::Set(Key key, engine::DateTime value) {
    Prefs::store().setString(keyName(key), std::to_string(value.toBinary()));
    Prefs::store().flush();
}

void LocalStorePropertyService::Set(Key key, bool value) {
    Prefs::store().setInt(keyName(key), value ? 1 : 0);
    Prefs::store().flush();
}

}  // namespace game::Services::Property

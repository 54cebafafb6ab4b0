#include "game/shop/BoughtFlags.h"

#include "game/data/Prefs.h"

namespace game::Shop::BoughtFlags {

std::string key(const std::string& offerName) {
    return "bought" + offerName;
}

bool bought(const std::string& offerName) {
    return Prefs::store().getInt(key(offerName), 0) != 0;
}

void markBought(const std::string& offerName) {
    Prefs::store().setInt(key(offerName), 1);
}

}  // namespace game::Shop::BoughtFlags

/*
 * Reads and writes one stored integer per offer, under the name that key() builds for both.
 */
#include "game/shop/BoughtFlags.h"

#include "engine/store/PrefStore.h"

namespace game::Shop {

// "GemPackage1" is kept under "boughtGemPackage1".
std::string BoughtFlags::key(const std::string& offerName) {
    return "bought" + offerName;
}

bool BoughtFlags::bought(const std::string& offerName) const {
    return store_.getInt(key(offerName), 0) != 0;
}

void BoughtFlags::markBought(const std::string& offerName) {
    store_.setInt(key(offerName), 1);
}

}  // namespace game::Shop

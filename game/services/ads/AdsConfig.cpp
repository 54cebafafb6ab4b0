#include "game/services/ads/AdsConfig.h"

#include "game/data/ContentLoader.h"

namespace game::Services::Ads {

AdsConfig AdsConfig::load(const ContentLoader& loader) {
    AdsConfig config;
    loader.load("ads/AdsConfig.json", config);
    return config;
}

}  // namespace game::Services::Ads

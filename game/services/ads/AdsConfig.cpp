#include "game/services/ads/AdsConfig.h"

#include "game/data/ContentLoader.h"

namespace game::Services::Ads {

AdsConfig AdsConfig::load(const ContentLoader& loader) {
    AdsConfig config;
    loader.load("ads/AdsConfig.json", config);
    // At most a day between interstitials; a negative pause would show one
    // on every chance.
    if (config.InterstitialIntervalSeconds < 0 || config.InterstitialIntervalSeconds > 86400)
        ContentLoader::fail("ads/AdsConfig.json", "InterstitialIntervalSeconds: " +
                                                      std::to_string(config.InterstitialIntervalSeconds) +
                                                      " is outside 0..86400");
    return config;
}

}  // namespace game::Services::Ads

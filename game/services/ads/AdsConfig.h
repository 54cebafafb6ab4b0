#pragma once

#include <string>

namespace game {
class ContentLoader;
}

namespace game::Services::Ads {

/// The ad service's settings, as the designers set them in
/// content/ads/AdsConfig.json (the application key is a setting there, not
/// part of the program).
struct AdsConfig {
    /// Reads the settings file; throws ContentError when it is missing or bad.
    static AdsConfig load(const ContentLoader& loader);

    /// Minimum seconds between two interstitials that obey the interval.
    int InterstitialIntervalSeconds = 90;
    /// Identifies the game to the ad network: 48 hexadecimal characters. A
    /// secret of the publisher's account: never log it or show it.
    std::string AppKey;
    bool IsLogging = false;      // verbose service logging
    bool IsTesting = false;      // service test mode
    bool IsSafeArea = false;     // banners stay inside the display's safe area
    bool IsSmartBanner = false;  // full-width banners
    bool IsTabletBanner = false;
    bool IsBannerAnimation = false;
    bool IsInterstitialAutoCache = true;   // the service loads interstitials by itself
    bool IsRewardedVideoAutoCache = true;  // the service loads rewarded videos by itself
    bool IsMrecInitialization = false;
    bool IsBannerInitialization = false;
    bool IsInterstitialInitialization = true;
    bool IsRewardedVideoInitialization = true;

    template <class F>
    void fields(F& f) {
        f("InterstitialIntervalSeconds", InterstitialIntervalSeconds);
        f("AppKey", AppKey);
        f("IsLogging", IsLogging);
        f("IsTesting", IsTesting);
        f("IsSafeArea", IsSafeArea);
        f("IsSmartBanner", IsSmartBanner);
        f("IsTabletBanner", IsTabletBanner);
        f("IsBannerAnimation", IsBannerAnimation);
        f("IsInterstitialAutoCache", IsInterstitialAutoCache);
        f("IsRewardedVideoAutoCache", IsRewardedVideoAutoCache);
        f("IsMrecInitialization", IsMrecInitialization);
        f("IsBannerInitialization", IsBannerInitialization);
        f("IsInterstitialInitialization", IsInterstitialInitialization);
        f("IsRewardedVideoInitialization", IsRewardedVideoInitialization);
    }
};

}  // namespace game::Services::Ads

#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace game::Services::Ads {

/// Ad formats of the mediation service; also bit flags for initialize().
enum class AdType : int { Interstitial = 1, Banner = 2, RewardedVideo = 4, Mrec = 8 };
inline int operator|(AdType a, AdType b) {
    return static_cast<int>(a) | static_cast<int>(b);
}
inline int operator|(int a, AdType b) {
    return a | static_cast<int>(b);
}

enum class BannerPosition { Top, Bottom, Left, Right };

/// Service-wide settings, given before initialize().
struct MediationSettings {
    bool verboseLogging = false;
    bool testing = false;
    bool useSafeArea = false;
    int bannerRotationLeft = -110;  // degrees of a banner shown on the left edge
    int bannerRotationRight = 90;   // degrees of a banner shown on the right edge
    bool smartBanners = false;
    bool tabletBanners = false;
    bool bannerAnimation = false;
    bool locationTracking = false;
    bool muteVideosIfCallsMuted = false;
    bool childDirected = false;
    bool loadedCallbackOnPrecache = false;
    bool autoCacheInterstitial = true;
    bool autoCacheRewardedVideo = true;
};

/// What the service tells its user. The service calls these on a thread of
/// its own, never the game loop's: a handler must not touch game state
/// directly. Unset handlers are skipped.
struct MediationCallbacks {
    std::function<void()> onInitializationFinished;
    std::function<void(AdType, bool isPrecache)> onLoaded;
    std::function<void(AdType)> onFailedToLoad;
    std::function<void(AdType)> onShown;
    std::function<void(AdType)> onShowFailed;
    std::function<void(AdType)> onClicked;
    std::function<void(AdType)> onExpired;
    std::function<void()> onInterstitialClosed;
    /// The video ran to its end; the reward is the placement's.
    std::function<void(double amount, const std::string& currency)> onRewardedVideoFinished;
    /// The video's screen closed; `finished` tells whether it ran to its end.
    std::function<void(bool finished)> onRewardedVideoClosed;
    std::function<void(AdType, double revenue)> onAdRevenue;
};

/// An ad-mediation service: interstitials, rewarded videos, banners and an
/// event log for analytics. Every operation is called from the game loop.
class IMediationProvider {
  public:
    virtual ~IMediationProvider() = default;

    /// Replaces the handlers. Returns once no earlier handler is still running.
    virtual void setCallbacks(MediationCallbacks callbacks) = 0;
    /// `appKey` identifies the game to the service and is never shown or
    /// logged; `adTypes` is an AdType bit set of the formats to start.
    virtual void initialize(const std::string& appKey, int adTypes, const MediationSettings& settings) = 0;

    virtual bool isLoaded(AdType type) const = 0;
    virtual bool isPrecache(AdType type) const = 0;
    virtual bool canShow(AdType type, const std::string& placement) const = 0;
    /// Requests one ad of `type` (used when automatic loading is off).
    virtual void cache(AdType type) = 0;
    /// Shows a loaded interstitial or rewarded video; false when none is ready.
    virtual bool show(AdType type, const std::string& placement) = 0;
    virtual void showBanner(BannerPosition position, const std::string& placement) = 0;
    virtual void hideBanner() = 0;

    /// Records an analytics event; `params` is a JSON object or null for none.
    virtual void logEvent(const std::string& name, const nlohmann::ordered_json& params) = 0;
};

}  // namespace game::Services::Ads

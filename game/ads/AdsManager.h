#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/extras/DontDestroyBehaviour.h"
#include "game/services/ads/AdsConfig.h"
#include "game/services/ads/IAdsService.h"

namespace game {

namespace Services::Property {
class IPropertyService;
}

/// Owns the ad service and applies the interstitial interval and the
/// connectivity test. One instance, reached through Instance(); it makes
/// its service when it starts (needs the engine's mediation provider, the
/// main-thread queue and the PropertyManager by then). Before that, and
/// without a configuration, no ad shows. Game loop only.
class AdsManager : public SingletonBehaviour<AdsManager> {
  public:
    explicit AdsManager(std::optional<Services::Ads::AdsConfig> config);
    ~AdsManager() override;

    /// Shows an interstitial when online and the interval has passed (or
    /// `isOneTime`, which ignores it); `callback` runs once it closed or
    /// failed to show, after the interval restarted. False when nothing was
    /// shown: then nothing changes and the next attempt may show one at once.
    bool ShowInterstitial(std::function<void()> callback, bool isOneTime);
    /// Shows a rewarded video when online; `callback` gets whether it was
    /// watched to the end. False, and no callback ever, when none is shown.
    bool ShowRewardVideo(std::function<void(bool)> callback);
    /// The banner at the bottom.
    void ShowBanner();
    void HideBanner();

    /// The network can be reached.
    bool isOnline() const;

  protected:
    void onStart() override;

  private:
    void restartInterval();

    std::optional<Services::Ads::AdsConfig> _adsConfig;
    std::unique_ptr<Services::Ads::IAdsService> _adsService;
    Services::Property::IPropertyService* _propertyService = nullptr;
};

}  // namespace game

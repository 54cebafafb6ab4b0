#pragma once

#include <memory>

#include "game/services/ads/AdsService.h"
#include "game/services/ads/IMediationProvider.h"

namespace engine {
class MainThreadQueue;
}

namespace game::Services::Ads {

/// The ad service over the mediation service, placement "default". The
/// mediation service calls back on its own thread; every effect is posted
/// to the game loop through `queue` and runs there, and only while this
/// service still exists. Neither `mediation` nor `queue` is owned; both must
/// outlive it.
class NexadAdsService : public AdsService {
  public:
    static constexpr const char* placement = "default";

    /// Configures and initialises the mediation service from `config`.
    NexadAdsService(AdsConfig config, IMediationProvider& mediation, engine::MainThreadQueue& queue);
    /// Unregisters the callbacks; effects still queued are dropped.
    ~NexadAdsService() override;
    NexadAdsService(const NexadAdsService&) = delete;
    NexadAdsService& operator=(const NexadAdsService&) = delete;

    bool ShowInterstitial(std::function<void()> callback) override;
    void ShowBanner(BannerStyle style) override;
    void HideBanner() override;
    bool ShowRewardVideo(std::function<void(bool)> callback) override;
    bool IsCanShowRewardVideo() override;

  private:
    MediationSettings settings() const;
    int adTypes() const;
    MediationCallbacks callbacks();
    /// Runs `effect` on the game loop if this service is still alive then.
    void onLoop(std::function<void()> effect);

    IMediationProvider& mediation_;
    engine::MainThreadQueue& queue_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // expires with this service
};

}  // namespace game::Services::Ads

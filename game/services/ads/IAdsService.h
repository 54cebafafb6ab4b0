#pragma once

#include <functional>

namespace game::Services::Ads {

/// The ads the game asks for. Callbacks run on the game loop.
class IAdsService {
  public:
    enum class BannerStyle { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    virtual ~IAdsService() = default;
    /// Shows a ready interstitial; `callback` runs once it is closed or has
    /// failed to show. False, and no callback, when none is ready.
    virtual bool ShowInterstitial(std::function<void()> callback) = 0;
    virtual void ShowBanner(BannerStyle style) = 0;
    virtual void HideBanner() = 0;
    /// Shows a ready rewarded video; `callback` gets whether it was watched
    /// to the end. False, and no callback, when none is ready.
    virtual bool ShowRewardVideo(std::function<void(bool)> callback) = 0;
    virtual bool IsCanShowRewardVideo() = 0;
};

}  // namespace game::Services::Ads

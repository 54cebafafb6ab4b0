/*
 * Turns the game's ad requests into calls on the mediation service and brings that service's
 * reports back as effects on the game loop. A show request stores its callback in the base class
 * and returns at once; later a closed, finished or failed report, arriving on the service's
 * thread, passes through onLoop() and the queue to finishInterstitial() or finishRewardVideo(),
 * which run the stored callback. Reports that change nothing in the game take the same road and
 * end as log lines. The handlers hold a plain `this`, so construction registers them and
 * destruction must take them back.
 */
#include "game/services/ads/NexadAdsService.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace game::Services::Ads {
namespace {

// The return after the switch covers a value outside the enum, since a service could hand over any
// integer cast to AdType.
const char* typeName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Banner:
            return "Banner";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Mrec:
            return "Mrec";
    }
    return "?";
}

// Service news with no effect on the game becomes a log line, written on the
// loop like everything else the service reports.
using Post = std::function<void(std::function<void()>)>;
// `what` is kept as a bare pointer until the queued line is written, so pass string literals, not
// text built on the spot.
std::function<void(AdType)> logLine(Post post, const char* what) {
    return [post = std::move(post), what](AdType type) {
        post([type, what] {
            engine::Log::info(std::string("NexadAdsService ") + typeName(type) + " " + what);
        });
    };
}

}  // namespace

// Handlers go in before initialize(), because the service may report the end of initialisation, or
// a first load, before that call returns.
NexadAdsService::NexadAdsService(AdsConfig config, IMediationProvider& mediation,
                                 engine::MainThreadQueue& queue)
    : AdsService(std::move(config)), mediation_(mediation), queue_(queue) {
    mediation_.setCallbacks(callbacks());
    mediation_.initialize(_adsConfig.AppKey, adTypes(), settings());
}

// Swapping in empty handlers waits for a running one to return, so no handler uses `this` once the
// members go. Effects already in the queue are stopped by `alive_` instead, which expires right
// after this body.
NexadAdsService::~NexadAdsService() {
    mediation_.setCallbacks({});
}

MediationSettings NexadAdsService::settings() const {
    MediationSettings s;
    s.verboseLogging = _adsConfig.IsLogging;
    s.testing = _adsConfig.IsTesting;
    s.useSafeArea = _adsConfig.IsSafeArea;
    s.bannerRotationLeft = -110;
    s.bannerRotationRight = 90;
    s.smartBanners = _adsConfig.IsSmartBanner;
    s.tabletBanners = _adsConfig.IsTabletBanner;
    s.bannerAnimation = _adsConfig.IsBannerAnimation;
    s.locationTracking = false;
    s.muteVideosIfCallsMuted = true;
    s.childDirected = false;
    // Lets onLoaded hear of precached ads too, which its log line marks "(precache)".
    s.loadedCallbackOnPrecache = true;
    s.autoCacheInterstitial = _adsConfig.IsInterstitialAutoCache;
    s.autoCacheRewardedVideo = _adsConfig.IsRewardedVideoAutoCache;
    return s;
}

// Builds the bit set from the enabled formats. With the default configuration, interstitials (1)
// and rewarded videos (4) give 5.
int NexadAdsService::adTypes() const {
    int types = 0;
    if (_adsConfig.IsInterstitialInitialization) types = types | AdType::Interstitial;
    if (_adsConfig.IsBannerInitialization) types = types | AdType::Banner;
    if (_adsConfig.IsRewardedVideoInitialization) types = types | AdType::RewardedVideo;
    if (_adsConfig.IsMrecInitialization) types = types | AdType::Mrec;
    return types;
}

// Called on the service's thread, while the posted lambda runs on the loop. It holds a weak
// pointer, so a queued effect neither keeps the token alive nor touches a destroyed service.
void NexadAdsService::onLoop(std::function<void()> effect) {
    queue_.post([alive = std::weak_ptr<int>(alive_), effect = std::move(effect)] {
        if (!alive.expired()) effect();
    });
}

MediationCallbacks NexadAdsService::callbacks() {
    Post post = [this](std::function<void()> effect) { onLoop(std::move(effect)); };
    MediationCallbacks c;
    // The stored callback is read inside the posted effect, not here, so `_onInterstitialCallback`
    // stays with the loop's thread and needs no lock.
    c.onInterstitialClosed = [this] { onLoop([this] { finishInterstitial(); }); };
    // A video that fails to show answers as one closed before its end: the
    // caller's "not watched" (no reward, a notice) instead of no answer.
    c.onShowFailed = [this, failed = logLine(post, "failed to show")](AdType type) {
        failed(type);
        if (type == AdType::Interstitial) onLoop([this] { finishInterstitial(); });
        if (type == AdType::RewardedVideo) onLoop([this] { finishRewardVideo(false); });
    };
    // A watched video is reported twice, finished and then closed. This report pays, and the
    // closing one finds the callback already taken. The amount and currency are ignored, as the
    // game decides its own reward.
    c.onRewardedVideoFinished = [this](double, const std::string&) {
        onLoop([this] { finishRewardVideo(true); });
    };
    // Pays nothing further after a finished video; for one closed early it is the report that
    // delivers `false`.
    c.onRewardedVideoClosed = [this](bool finished) {
        onLoop([this, finished] { finishRewardVideo(finished); });
    };
    c.onInitializationFinished = [post] {
        post([] { engine::Log::info("NexadAdsService initialization finished"); });
    };
    c.onLoaded = [post](AdType type, bool precache) {
        post([type, precache] {
            engine::Log::info(std::string("NexadAdsService ") + typeName(type) + " loaded" +
                              (precache ? " (precache)" : ""));
        });
    };
    c.onFailedToLoad = logLine(post, "failed to load");
    c.onShown = logLine(post, "shown");
    c.onClicked = logLine(post, "clicked");
    c.onExpired = logLine(post, "expired");
    c.onAdRevenue = [post](AdType type, double revenue) {
        post([type, revenue] {
            engine::Log::info(std::string("NexadAdsService ") + typeName(type) + " revenue " +
                              std::to_string(revenue));
        });
    };
    return c;
}

// A precached interstitial counts as not ready, even when it is loaded and could be shown. With
// automatic loading off, a refusal also requests a load, so a later call can succeed.
bool NexadAdsService::ShowInterstitial(std::function<void()> callback) {
    if (mediation_.isLoaded(AdType::Interstitial) && mediation_.canShow(AdType::Interstitial, placement) &&
        !mediation_.isPrecache(AdType::Interstitial)) {
        // Stored before show(), so the callback is in place however early the service reports the
        // closing or a failure.
        _onInterstitialCallback = std::move(callback);
        mediation_.show(AdType::Interstitial, placement);
        return true;
    }
    if (!_adsConfig.IsInterstitialAutoCache) mediation_.cache(AdType::Interstitial);
    return false;
}

// More than a query: with automatic loading off, a negative answer also asks the service to load a
// video. Asking again later is therefore what eventually turns it true.
bool NexadAdsService::IsCanShowRewardVideo() {
    if (mediation_.isLoaded(AdType::RewardedVideo) && mediation_.canShow(AdType::RewardedVideo, placement))
        return true;
    if (!_adsConfig.IsRewardedVideoAutoCache) mediation_.cache(AdType::RewardedVideo);
    return false;
}

bool NexadAdsService::ShowRewardVideo(std::function<void(bool)> callback) {
    // On refusal the callback is dropped without being run, and a callback still pending from an
    // earlier video is left alone.
    if (!IsCanShowRewardVideo()) return false;
    _onRewardCallback = std::move(callback);
    mediation_.show(AdType::RewardedVideo, placement);
    return true;
}

void NexadAdsService::ShowBanner(BannerStyle style) {
    // Indexed by the BannerStyle value, so the order must follow that enum: Left is 2 and picks
    // the third entry.
    static constexpr BannerPosition positions[] = {BannerPosition::Top, BannerPosition::Bottom,
                                                   BannerPosition::Left, BannerPosition::Right};
    mediation_.showBanner(positions[static_cast<int>(style)], placement);
}

void NexadAdsService::HideBanner() {
    mediation_.hideBanner();
}

}  // namespace game::Services::Ads

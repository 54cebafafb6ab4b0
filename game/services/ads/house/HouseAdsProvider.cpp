/*
 * Acts as an ad network inside the program, with loads and shows timed by tick() and outcomes
 * chosen by the mode. Each full-screen format has a slot that goes Empty, Loading, Loaded, Showing
 * and back to Empty, and `showing_` names the one ad on screen. State changes on the caller's
 * thread, while reports go through emit() to the callback thread. Public operations that may
 * report end with waitIdle(), so the handlers have run by the time they return; the private
 * helpers leave that wait to their callers.
 */
#include "game/services/ads/house/HouseAdsProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace game::Services::Ads {
namespace {

constexpr size_t appKeyLength = 48;

// The character is taken as unsigned because isxdigit() is undefined for negative values, which a
// plain char above 127 can be.
bool validKey(const std::string& key) {
    return key.size() == appKeyLength &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

HouseAdsProvider::HouseAdsProvider(std::filesystem::path eventLogFile, std::function<engine::DateTime()> now)
    : log_(std::move(eventLogFile), std::move(now)) {}

HouseAdsProvider::~HouseAdsProvider() = default;

// Copies the handler and its arguments into the task, so nothing in it refers to `callbacks_` or
// to the caller's locals when it runs. An unset handler posts nothing.
template <class F, class... A>
void HouseAdsProvider::emit(const F& handler, A... args) {
    if (handler) thread_.post([handler, args...] { handler(args...); });
}

void HouseAdsProvider::setCallbacks(MediationCallbacks callbacks) {
    thread_.waitIdle();  // no call of the old handlers is left running
    callbacks_ = std::move(callbacks);
}

void HouseAdsProvider::initialize(const std::string& appKey, int adTypes, const MediationSettings& settings) {
    // A rejected key leaves `initialized_` false, so canShow() and cache() refuse from then on,
    // and no report is sent.
    if (!validKey(appKey)) {
        // The key itself stays out of the log.
        engine::Log::error("house ads: the application key is not 48 hexadecimal characters; no ads");
        return;
    }
    initialized_ = true;
    // Tests one bit of the set: for 5, 5 & 1 is 1 and 5 & 4 is 4, so both formats are enabled,
    // while 4 alone enables just the video.
    interstitial_.enabled = (adTypes & static_cast<int>(AdType::Interstitial)) != 0;
    interstitial_.autoCache = settings.autoCacheInterstitial;
    video_.enabled = (adTypes & static_cast<int>(AdType::RewardedVideo)) != 0;
    video_.autoCache = settings.autoCacheRewardedVideo;
    emit(callbacks_.onInitializationFinished);
    for (Format* f : {&interstitial_, &video_})
        if (f->enabled && f->autoCache) startLoading(*f);
    thread_.waitIdle();
}

// Falls back to the video for any type but Interstitial, so callers first rule out banners and
// Mrec, as cache() does through findFormat().
HouseAdsProvider::Format& HouseAdsProvider::format(AdType type) {
    return type == AdType::Interstitial ? interstitial_ : video_;
}

const HouseAdsProvider::Format* HouseAdsProvider::findFormat(AdType type) const {
    if (type == AdType::Interstitial) return &interstitial_;
    if (type == AdType::RewardedVideo) return &video_;
    return nullptr;
}

// Banner and Mrec have no slot and read as Empty, so isLoaded() is false for them and show()
// refuses them.
HouseAdsProvider::Slot HouseAdsProvider::slot(AdType type) const {
    const Format* f = findFormat(type);
    return f ? f->slot : Slot::Empty;
}

bool HouseAdsProvider::isLoaded(AdType type) const {
    return slot(type) == Slot::Loaded;
}

// Says nothing about loading; show() checks that separately. An ad on screen blocks both formats,
// not just its own.
bool HouseAdsProvider::canShow(AdType type, const std::string& placement) const {
    const Format* f = findFormat(type);
    return initialized_ && f && f->enabled && !placement.empty() && !showing_;
}

void HouseAdsProvider::startLoading(Format& f) {
    // Makes repeated requests harmless: a running load keeps its remaining time, and a loaded or
    // showing ad is not thrown away.
    if (f.slot != Slot::Empty) return;
    f.slot = Slot::Loading;
    f.loadLeft = loadSeconds;
}

void HouseAdsProvider::cache(AdType type) {
    const Format* known = findFormat(type);
    if (!initialized_ || !known || !known->enabled) return;
    startLoading(format(type));
}

bool HouseAdsProvider::show(AdType type, const std::string& placement) {
    if (!isLoaded(type) || !canShow(type, placement)) return false;
    Format& f = format(type);
    // The failure uses up the loaded ad and still returns true, since the show was accepted; the
    // caller learns the outcome from onShowFailed.
    if (mode_ == Mode::Fail) {
        f.slot = Slot::Empty;
        emit(callbacks_.onShowFailed, type);
        if (f.autoCache) startLoading(f);
    } else {
        f.slot = Slot::Showing;
        showing_ = type;
        // The mode is fixed for this show, so a later setMode() does not change how a video
        // already on screen ends.
        showMode_ = mode_;
        shownSeconds_ = 0;
        ++shownCount_;
        emit(callbacks_.onShown, type);
    }
    thread_.waitIdle();
    return true;
}

void HouseAdsProvider::showBanner(BannerPosition position, const std::string& /*placement*/) {
    if (!networkUp()) {
        emit(callbacks_.onFailedToLoad, AdType::Banner);
    } else {
        // Moving a visible banner to another edge changes the position without a second onShown.
        if (!banner_) emit(callbacks_.onShown, AdType::Banner);
        banner_ = position;
    }
    thread_.waitIdle();
}

void HouseAdsProvider::hideBanner() {
    banner_.reset();
}

void HouseAdsProvider::logEvent(const std::string& name, const nlohmann::ordered_json& params) {
    log_.append(name, params);
}

// Applies the new mode to both slots at once. With the network up, empty slots of automatic
// formats begin loading; with it down, a loaded ad expires and a running load fails. An ad on
// screen is left to end normally, but a banner disappears.
void HouseAdsProvider::setMode(Mode mode) {
    mode_ = mode;
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
        Format& f = format(type);
        if (networkUp()) {
            if (initialized_ && f.enabled && f.autoCache) startLoading(f);
        } else if (f.slot == Slot::Loaded || f.slot == Slot::Loading) {
            // The report depends on the old slot, so the slot is emptied after it.
            emit(f.slot == Slot::Loaded ? callbacks_.onExpired : callbacks_.onFailedToLoad, type);
            f.slot = Slot::Empty;
        }
    }
    if (!networkUp()) banner_.reset();
    thread_.waitIdle();
}

// Loads advance before the show, so a reload started by an ad ending in this tick begins counting
// with the next one.
void HouseAdsProvider::tick(double seconds) {
    tickLoad(AdType::Interstitial, seconds);
    tickLoad(AdType::RewardedVideo, seconds);
    if (showing_) tickShow(seconds);
    thread_.waitIdle();
}

void HouseAdsProvider::tickLoad(AdType type, double seconds) {
    Format& f = format(type);
    if (f.slot != Slot::Loading) return;
    // Time beyond the end is not carried over: with 0.5 s left, a tick of 1 s gives -0.5 and
    // simply ends the load.
    f.loadLeft -= seconds;
    if (f.loadLeft > 0) return;
    // The network's state when the load ends decides it.
    if (networkUp()) {
        f.slot = Slot::Loaded;
        emit(callbacks_.onLoaded, type, false);
    } else {
        f.slot = Slot::Empty;
        emit(callbacks_.onFailedToLoad, type);
    }
}

void HouseAdsProvider::tickShow(double seconds) {
    shownSeconds_ += seconds;
    if (*showing_ == AdType::Interstitial) {
        // An interstitial closes by itself just when no player is present to do it; otherwise it
        // stays until closeByPlayer().
        if (!playerPresent_ && closable()) endInterstitial();
    } else if (showMode_ == Mode::Skip && shownSeconds_ >= skipAfter) {
        endVideo(false);
    } else if (shownSeconds_ >= videoSeconds) {
        endVideo(true);
    }
}

// A video may be closed at any moment, at the cost of the reward; an interstitial has to stay up
// for `interstitialCloseAfter` seconds first.
bool HouseAdsProvider::closable() const {
    if (!showing_) return false;
    return *showing_ == AdType::RewardedVideo || shownSeconds_ >= interstitialCloseAfter;
}

// Returns false and changes nothing while no ad is up or the interstitial is still too young. A
// video closed here always counts as unwatched.
bool HouseAdsProvider::closeByPlayer() {
    if (!closable()) return false;
    if (*showing_ == AdType::Interstitial)
        endInterstitial();
    else
        endVideo(false);
    thread_.waitIdle();
    return true;
}

void HouseAdsProvider::endInterstitial() {
    emit(callbacks_.onInterstitialClosed);
    endShow(AdType::Interstitial);
}

void HouseAdsProvider::endVideo(bool finished) {
    // A watched video reports its end and then its closing, as networks do.
    if (finished) emit(callbacks_.onRewardedVideoFinished, videoReward, std::string("ruby"));
    emit(callbacks_.onRewardedVideoClosed, finished);
    endShow(AdType::RewardedVideo);
}

void HouseAdsProvider::endShow(AdType type) {
    showing_.reset();
    Format& f = format(type);
    // Must come before the reload, because startLoading() ignores a slot that is not Empty.
    f.slot = Slot::Empty;
    if (f.autoCache) startLoading(f);
}

const char* HouseAdsProvider::modeName(Mode mode) {
    switch (mode) {
        case Mode::Watch:
            return "watch";
        case Mode::Skip:
            return "skip";
        case Mode::Fail:
            return "fail";
        case Mode::None:
            return "none";
        case Mode::Offline:
            return "offline";
    }
    return "?";
}

// Compares against modeName(), so the two cannot drift apart, but a new mode has to be added to
// this list as well. The match is exact and case-sensitive; other text gives nullopt.
std::optional<HouseAdsProvider::Mode> HouseAdsProvider::modeFromName(const std::string& name) {
    for (Mode m : {Mode::Watch, Mode::Skip, Mode::Fail, Mode::None, Mode::Offline})
        if (name == modeName(m)) return m;
    return std::nullopt;
}

// An Empty slot reads "none", the same word modeName() uses for Mode::None, so the two outputs
// should not be mixed up.
const char* HouseAdsProvider::slotName(Slot slot) {
    switch (slot) {
        case Slot::Empty:
            return "none";
        case Slot::Loading:
            return "loading";
        case Slot::Loaded:
            return "loaded";
        case Slot::Showing:
            return "showing";
    }
    return "?";
}

}  // namespace game::Services::Ads

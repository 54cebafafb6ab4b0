#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/services/ads/IMediationProvider.h"
#include "game/services/ads/house/CallbackThread.h"
#include "game/services/ads/house/EventLog.h"

namespace game::Services::Ads {

/// The game's own ad network: it "loads" interstitials and rewarded videos
/// after a short delay and shows them as full-screen panels promoting the
/// game's features (HouseAdsView draws them); banners are a strip at an edge.
/// Its clock is the game loop: tick() moves loads and shows on. It calls
/// back from its own thread (CallbackThread), like an outside service;
/// every public operation returns only once those calls have been made.
///
/// The mode sets how the following requests go, for tests and the console.
/// Operations: main thread only.
class HouseAdsProvider : public IMediationProvider {
  public:
    enum class Mode {
        Watch,    // ads load and, shown, run to their end
        Skip,     // a rewarded video is closed before its end
        Fail,     // showing fails
        None,     // nothing loads
        Offline,  // no network: nothing loads
    };
    enum class Slot { Empty, Loading, Loaded, Showing };

    static constexpr double loadSeconds = 2;             // from request to loaded
    static constexpr double interstitialCloseAfter = 3;  // the close button appears
    static constexpr double videoSeconds = 5;            // a rewarded video's length
    static constexpr double skipAfter = 2;               // when Skip closes a video
    static constexpr double videoReward = 1;

    /// `eventLogFile` receives logEvent(); `now` dates its lines.
    HouseAdsProvider(std::filesystem::path eventLogFile, std::function<engine::DateTime()> now);
    ~HouseAdsProvider() override;

    void setCallbacks(MediationCallbacks callbacks) override;
    void initialize(const std::string& appKey, int adTypes, const MediationSettings& settings) override;
    bool isLoaded(AdType type) const override;
    bool isPrecache(AdType) const override { return false; }
    bool canShow(AdType type, const std::string& placement) const override;
    void cache(AdType type) override;
    bool show(AdType type, const std::string& placement) override;
    void showBanner(BannerPosition position, const std::string& placement) override;
    void hideBanner() override;
    void logEvent(const std::string& name, const nlohmann::ordered_json& params) override;

    /// Changing to None or Offline drops what is loaded or loading; changing back
    /// starts loading the formats that load by themselves.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    /// With a player at the window, an interstitial waits for its close
    /// button; without one (headless) it closes itself when the button would
    /// appear.
    void setPlayerPresent(bool present) { playerPresent_ = present; }

    /// Moves loads and the ad on screen on by `seconds` of loop time.
    void tick(double seconds);
    /// The close button of the ad on screen: an interstitial once it may be
    /// closed, a rewarded video at any time (before its end it is not
    /// watched). False when nothing closes.
    bool closeByPlayer();

    Slot slot(AdType type) const;
    /// The ad on screen, its seconds shown and how many ads were shown so far.
    std::optional<AdType> showing() const { return showing_; }
    double shownSeconds() const { return shownSeconds_; }
    int shownCount() const { return shownCount_; }
    bool closable() const;
    std::optional<BannerPosition> banner() const { return banner_; }
    bool initialized() const { return initialized_; }
    const EventLog& events() const { return log_; }

    static const char* modeName(Mode mode);
    static std::optional<Mode> modeFromName(const std::string& name);
    static const char* slotName(Slot slot);

  private:
    struct Format {
        bool enabled = false;  // initialised
        bool autoCache = false;
        Slot slot = Slot::Empty;
        double loadLeft = 0;  // seconds until a load in progress ends
    };
    Format& format(AdType type);
    const Format* findFormat(AdType type) const;
    bool networkUp() const { return mode_ != Mode::None && mode_ != Mode::Offline; }
    void startLoading(Format& f);
    void tickLoad(AdType type, double seconds);
    void tickShow(double seconds);
    void endInterstitial();
    void endVideo(bool finished);
    void endShow(AdType type);
    /// Calls a handler on the network's thread, if it is set.
    template <class F, class... A>
    void emit(const F& handler, A... args);

    MediationCallbacks callbacks_;
    EventLog log_;
    Mode mode_ = Mode::Watch;
    Mode showMode_ = Mode::Watch;  // the mode the ad on screen was shown in
    bool playerPresent_ = false;
    bool initialized_ = false;
    Format interstitial_, video_;
    std::optional<AdType> showing_;
    double shownSeconds_ = 0;
    int shownCount_ = 0;
    std::optional<BannerPosition> banner_;
    CallbackThread thread_;  // last: gone first, after running what it still holds
};

}  // namespace game::Services::Ads

#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace engine {

/// The application around the game, as an engine service: quitting,
/// pausing (the window lost focus, the device suspended), opening a URL and
/// network reachability. The window backend feeds it; headless runs leave it
/// quiet. Main thread only.
class Application {
  public:
    /// Raised with true when the application is paused, false when it resumes.
    Signal<bool> onPause;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void setPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        onPause(paused);
    }
    bool paused() const { return paused_; }

    /// Opening a store page or web address. The desktop has no store, so
    /// the address is only remembered (tests read it) and logged.
    void openURL(const std::string& url);
    const std::string& lastOpenedURL() const { return lastURL_; }

    /// Whether the network can be reached; the desktop counts as online.
    bool online() const { return online_; }
    void setOnline(bool online) { online_ = online; }

  private:
    bool quitRequested_ = false;
    bool paused_ = false;
    bool online_ = true;
    std::string lastURL_;
};

}  // namespace engine
